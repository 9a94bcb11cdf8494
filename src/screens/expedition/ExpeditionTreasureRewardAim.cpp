/*
 * Shows one reward with its icon and light. playAim starts the animation, and the frame event
 * box_open_end, caught by the handler that onOpen sets, hides the burst and loops the same frames.
 */
#include "screens/expedition/ExpeditionTreasureRewardAim.h"

#include "components/items/Comp_ItemIconNode.h"

namespace zorvy {
namespace {

constexpr FrameRange ExpeditionBoxOpenItemAim{0, 155};

}  // namespace

ExpeditionTreasureRewardAim::ExpeditionTreasureRewardAim(Color light)
    : ViewBaseLogic("anabasis/anabasisTreasureReward"), light_(light) {}

void ExpeditionTreasureRewardAim::onOpen() {
    node("rays").setColor(light_);
    // The burst plays once; the rays go on turning.
    setFrameEventCallFunc([this](const std::string& event) {
        if (event != "box_open_end") return;
        node("burst").setVisible(false);
        playByName(ExpeditionBoxOpenItemAim, true);
    });
}

void ExpeditionTreasureRewardAim::playAim(const Reward& reward) {
    Comp_ItemIconNode& icon = itemIcon(node("ProjectNode_1"));
    icon.setFixName(true);
    icon.UpdateInfo(reward);
    icon.playItemIn();
    // The end of the previous opening hid the burst, so it is shown again before the frames run.
    node("burst").setVisible(true);
    playByName(ExpeditionBoxOpenItemAim);
}

}  // namespace zorvy
