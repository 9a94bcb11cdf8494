#include "components/rewards/LA_WolfCaveRewardOneLogic.h"

#include "components/items/Comp_ItemIconNode.h"

namespace zorvy {

LA_WolfCaveRewardOneLogic::LA_WolfCaveRewardOneLogic(const route::RewardOne& result)
    : DrawResultViewLogic("limitActivity/LimitActivity_killwolfwolfRewardLayer", result.again), first_(result.data) {}

void LA_WolfCaveRewardOneLogic::onOpen() {
    showButtons(
        again_.cbL != nullptr, [this] { closeView(again_.cbL); }, [this] { closeView(again_.cbR); });
    UpdateInfo(first_);
}

void LA_WolfCaveRewardOneLogic::UpdateInfo(const Reward& reward) {
    announceResult();
    Comp_ItemIconNode& icon = itemIcon(node("ProjectNode_1"));
    icon.setAllowClick(false);
    // The reward stands in its place at once: an entrance from twice its size would stand over the panel's edge.
    icon.UpdateInfo(reward);
}

}  // namespace zorvy
