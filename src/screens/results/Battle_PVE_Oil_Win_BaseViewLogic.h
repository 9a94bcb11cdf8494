#pragma once

#include <vector>

#include "screens/results/VictoryViewLogic.h"
#include "tables/Reward.h"

namespace zorvy {

/// A victory over the computer: stars, figures and a row of rewards.
class Battle_PVE_Oil_Win_BaseViewLogic : public VictoryViewLogic {
protected:
    explicit Battle_PVE_Oil_Win_BaseViewLogic(const BattleStart& record);

    void onOpen() override;
    /// Those of the record. Without a picture they are golden.
    void showStars(std::string_view picture = {});
    /// They drop in during the intro.
    void showDrops(std::vector<Reward> drops);
};

}  // namespace zorvy
