#include "screens/results/Battle_PVE_Oil_Win_BaseViewLogic.h"

#include "components/items/RewardRow.h"
#include "tables/StageIds.h"

namespace zorvy {
namespace {

constexpr float kRewardGap = 32;

}  // namespace

Battle_PVE_Oil_Win_BaseViewLogic::Battle_PVE_Oil_Win_BaseViewLogic(const BattleStart& record)
    : VictoryViewLogic("battle/Fightingresult_pve_win", record) {}

void Battle_PVE_Oil_Win_BaseViewLogic::onOpen() {
    VictoryViewLogic::onOpen();
    wireExits();
    hide({"drop_panel"});
}

void Battle_PVE_Oil_Win_BaseViewLogic::showStars(std::string_view picture) {
    for (int star = 1; star <= kStarsPerStage; ++star) {
        show(fmt::format("icon_star_node_{}", star), result().star() >= star);
        if (!picture.empty()) image(fmt::format("icon_start_01_{}", star)).setPicture(picture);
    }
}

void Battle_PVE_Oil_Win_BaseViewLogic::showDrops(std::vector<Reward> drops) {
    show("drop_panel", !drops.empty());
    atIntroEvent("itemNode_in", [this, drops = std::move(drops)] {
        showRewards(node("drop_panel"), drops, {.dropIn = true, .gap = kRewardGap});
    });
}

}  // namespace zorvy
