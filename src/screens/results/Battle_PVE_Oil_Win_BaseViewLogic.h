#pragma once

#include <vector>

#include "components/items/Comp_ItemIconNode.h"
#include "screens/results/VictoryViewLogic.h"
#include "tables/Reward.h"

namespace zorvy {

/// Centres the icons on the row, with their backgrounds a fixed gap apart and their middles at that height. A row too
/// long for the panel is shrunk to fit.
void placeRewardIcons(Node& panel, const std::vector<Ref<Comp_ItemIconNode>>& icons, float height);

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
