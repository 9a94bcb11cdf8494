// Daily missions and achievements in the one form in which they are listed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/MenuJump.h"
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
    /// Where the player can work towards it.
    MenuJump place = MenuJump::None;
    /// Sends the request for its reward.
    std::function<void()> claim;
};

/// Today's missions: what can be claimed first, and what has been claimed last.
std::vector<TaskRow> dailyRows();
std::vector<TaskRow> achievementRows();

}  // namespace zorvy
