/*
 * Runs a login gift's page, which counts down to the claim time and then lets the button post the
 * claim. Opening draws the label and starts a one-second timer, unless everything is claimed, when
 * the page goes straight to its claimed look. The derived class supplies isAllClaimed, which the
 * timer and claim ask again because the answer may change while the page is open.
 */
#include "screens/welfare/LoginGiftViewLogic.h"

#include "base/Random.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/ActivityEvents.h"
#include "model/activity/LimitActivityManager.h"

namespace zorvy {

LoginGiftViewLogic::LoginGiftViewLogic(std::string layout, int type, int claimId)
    : ViewBaseLogic(std::move(layout), BASE_II_LYAER), type_(type), claimId_(claimId) {}

void LoginGiftViewLogic::onOpen() {
    closeOnClick();
    onClick("btn_receive", [this] { claim(); });
    setLastFrameCallFunc([this] { flicker(); });
    play(true);
    if (isAllClaimed()) return showClaimed();
    every(1, [this] {
        if (!isAllClaimed()) tick();
    });
    tick();
}

void LoginGiftViewLogic::onClose() {
    LimitActivityManager::get().closeView(type_);
}

std::int64_t LoginGiftViewLogic::secondsToWait() const {
    return LimitActivityManager::get().GetLaCDByID(type_);
}

void LoginGiftViewLogic::tick() {
    const std::int64_t wait = secondsToWait();
    const std::string left = Time::gap(wait, Time::GapForm::Short, Time::GapUnits::WordsWithMinutes);
    // Zero counts as due here and in claim, so label and button agree: with 1 second left the gift
    // waits, with 0 it can be claimed.
    text("txt_countdown").setString(wait > 0 ? getLang("%s后可领取", left) : getLang("可领取"));
}

void LoginGiftViewLogic::showClaimed() {
    text("txt_countdown").setString(getLang("已领取"));
    button("btn_receive").setEnabled(false);
}

void LoginGiftViewLogic::claim() const {
    if (isAllClaimed()) return;
    if (secondsToWait() > 0) return showTips(getLang("未到领奖时间"));
    postEvent(event::Activity_GetActivity{claimId_});
}

void LoginGiftViewLogic::flicker() {
    Node& lights = node("edge_lights");
    // A lit call is followed by a dark one, and a dark one by a lit one half of the time, so the
    // lights never stay on for two calls running.
    lights.setVisible(!lights.isVisible() && Random::get().chance(.5f));
}

}  // namespace zorvy
