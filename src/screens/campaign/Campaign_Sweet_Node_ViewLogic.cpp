/*
 * Shows what one sweep run gave as a row of a list. Opening fills in the numbers and holds the row
 * at the first frame of its reveal; the owner then either plays the reveal or jumps to its end,
 * and both ways fill the reward icons first.
 */
#include "screens/campaign/Campaign_Sweet_Node_ViewLogic.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"

namespace zorvy {
namespace {

constexpr FrameRange SWEET_ItemShow{1, 50};
constexpr FrameRange SWEET_ItemStop{50, 50};
constexpr int kRewardSlots = 3;
constexpr float kFullHeight = 200;
constexpr float kHeadingHeight = 45;

}  // namespace

Campaign_Sweet_Node_ViewLogic::Campaign_Sweet_Node_ViewLogic(SweepRun run, int number)
    : ViewBaseLogic("sweep/SweepStatisticsnode"), run_(std::move(run)), number_(number) {}

// The owner stacks the rows by this height, so it has to agree with the visibility of the rewards
// panel set in onOpen(): 200 with rewards, 45 for the heading alone.
float Campaign_Sweet_Node_ViewLogic::getHeight() const {
    return hasRewards() ? kFullHeight : kHeadingHeight;
}

void Campaign_Sweet_Node_ViewLogic::onOpen() {
    // The label's own text serves as the format, so it can be filled in only once.
    Label& number = text("Text_time");
    number.setString(formatLang(number.getString(), number_));
    text("Text_gold").setString(std::to_string(run_.gold));
    text("Text_exp").setString(std::to_string(run_.exp));
    node("Panel_rewards").setVisible(hasRewards());
    gotoFrameAndPause(SWEET_ItemShow.from);
}

void Campaign_Sweet_Node_ViewLogic::PlayItemAction() {
    showRewards();
    playByName(SWEET_ItemShow);
}

void Campaign_Sweet_Node_ViewLogic::PlayItemStopAction() {
    showRewards();
    gotoFrameAndPause(SWEET_ItemStop.to);
}

// With five rewards the first three are shown; with one, only "ProjectNode_1" is filled and the
// other slots are left as they are.
void Campaign_Sweet_Node_ViewLogic::showRewards() {
    for (int slot = 0; slot < kRewardSlots && slot < std::ssize(run_.rewards); ++slot) {
        itemIcon(node(fmt::format("ProjectNode_{}", slot + 1))).UpdateInfo(run_.rewards[slot]);
    }
}

}  // namespace zorvy
