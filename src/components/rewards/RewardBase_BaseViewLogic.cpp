/*
 * Plays the entrance of a reward popup and fills its list. `onOpen` starts the animation and makes
 * the panel close on a click, and `showRewardList` then sets the star line and picks one of two
 * list layouts.
 */
#include "components/rewards/RewardBase_BaseViewLogic.h"

#include "components/rewards/AwardCenterListItem.h"
#include "engine/timeline/Timeline.h"
#include "ui/toolkit/CCTween.h"

namespace zorvy {
namespace {

constexpr FrameRange AwardCenter_open{0, 75};
// The 75 frames of the entrance take as long as 50 would at normal speed.
constexpr float kEntranceSpeed = 1.5f;

}  // namespace

RewardBase_BaseViewLogic::RewardBase_BaseViewLogic() : ViewBaseLogic("awardCenter/GiftcheckLayer", LEVEL_X_LYAER) {}

void RewardBase_BaseViewLogic::onOpen() {
    CCTween::FormOutToIn(node("Panel_1"));
    timeline().setTimeSpeed(kEntranceSpeed);
    playByName(AwardCenter_open);
    closeOnClick("Panel_fix");
}

void RewardBase_BaseViewLogic::showRewardList(const std::vector<Reward>& rewards,
                                              const std::optional<std::string>& stars, bool inOneLine) {
    node("img_xing").setVisible(stars.has_value());
    text("txt_xingji").setString(stars.value_or(""));
    if (inOneLine) return showRewardLine(*this, "list", rewards);
    showRewardLines(*this, "list", rewards);
}

}  // namespace zorvy
