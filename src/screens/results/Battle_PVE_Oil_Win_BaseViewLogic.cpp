/*
 * Adds stars and a reward row to the victory screen for battles against the computer. Opening
 * hides the reward panel, so a subclass has to call `showDrops` after this `onOpen`. The panel is
 * then shown at once if there are rewards, but its icons are made and placed only at an intro
 * event.
 */
#include "screens/results/Battle_PVE_Oil_Win_BaseViewLogic.h"

#include "components/items/RewardRow.h"
#include "tables/BattleTypes.h"
#include "tables/StageIds.h"

namespace zorvy {
namespace {

/// Between the backgrounds of two neighbouring icons.
constexpr float kRewardGap = 50;
/// Of the icons' middles above the bottom of the row: an expedition's win has a line more above it.
constexpr float kRewardHeight = 70;
constexpr float kExpeditionRewardHeight = 50;

}  // namespace

void placeRewardIcons(Node& panel, const std::vector<Ref<Comp_ItemIconNode>>& icons, float height) {
    const auto n = static_cast<float>(icons.size());
    const float room = panel.getContentSize().width;
    for (int i = 1; i <= std::ssize(icons); ++i) {
        Node& slot = *icons[i - 1]->getView().getParent();
        slot.setScale(1);
        const float w = icons[i - 1]->node("icon_bg").getContentSize().width;
        // From edge to edge of the outer slots, which may be wider than their backgrounds. Three
        // backgrounds of 100 in slots of 120 need 3 * 150 - 50 + 20 = 420.
        const float length = n * (kRewardGap + w) - kRewardGap + (slot.getContentSize().width - w);
        // A panel without a width keeps full size, as the quotient would shrink the icons to
        // nothing.
        const float scale = length > room && room > 0 ? room / length : 1;
        slot.setScale(scale);
        slot.setAnchorPoint({.5f, .5f});
        // Offsets count from the middle icon. In a room of 350 the example's scale is 0.83 and its
        // step 125, giving middles at 50, 175 and 300, with the outer slots just touching the
        // edges.
        slot.setPosition({room / 2 + (static_cast<float>(i) - (n + 1) / 2) * (kRewardGap + w) * scale, height});
    }
}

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
    // Tested before the list is moved into the callback below.
    show("drop_panel", !drops.empty());
    atIntroEvent("itemNode_in", [this, drops = std::move(drops)] {
        Node& panel = node("drop_panel");
        const bool expedition = result().type() == BATTLE_TYPE_EXPEDITION;
        placeRewardIcons(panel, showRewards(panel, drops, {.dropIn = true}),
                         expedition ? kExpeditionRewardHeight : kRewardHeight);
    });
}

}  // namespace zorvy
