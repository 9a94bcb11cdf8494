#pragma once

#include "tables/Reward.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// One gift of a ladder of gifts.
struct RewardRung {
    enum class State { Claimable, NotYet, Claimed };
    enum class Look { Plain, LevelFrame, GlowingIcons };

    std::string title;
    std::vector<Reward> rewards;
    State state = State::NotYet;
    Look look = Look::Plain;
    std::function<void()> claim;
};

/// The row that shows a rung: its title, its first rewards and the claim button.
class ActivityListItem : public ViewBaseLogic {
public:
    ActivityListItem();
    void UpdateInfo(const RewardRung& rung, int index = 0);
};

}  // namespace zorvy
