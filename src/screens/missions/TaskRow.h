// Daily missions and achievements in the one form in which they are listed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/player/TaskData.h"
#include "tables/Reward.h"

namespace zorvy {

struct TaskRow {
    using State = TaskData::Achievement::State;

    std::string icon;
    std::string title;
    std::string goal;
    TaskData::Progress progress;
    State state = State::Open;
    std::vector<Reward> rewards;
    int activeness = 0;
    /// Opens the place where the player can work towards it; empty when there is none.
    std::function<void()> go{};
    /// Sends the request for its reward.
    std::function<void()> claim;
};

/// Today's missions, but for those of features that this build lacks: what can be claimed first, and what has been
/// claimed last.
std::vector<TaskRow> dailyRows();
std::vector<TaskRow> achievementRows();

}  // namespace zorvy
