/*
 * Turns a count of open waits into the state of one overlay. The first show() covers the screen at
 * once and brings the spinner only after kShowDelay, so a quick reply shows none. The last hide()
 * goes through clear(), which stops the timers and uncovers after kHideDelay.
 */
#include "net/NetLoadingViewLogic.h"

#include "base/Log.h"
#include "core/Lang.h"
#include "core/Scheduler.h"
#include "net/NetMessageSystem.h"

namespace zorvy {

namespace {
constexpr double kShowDelay = 0.5;
constexpr double kHideDelay = 0.1;
constexpr double kTextTick = 0.5;
constexpr double kReconnectAfter = 30;
constexpr int kMaxDots = 3;
}  // namespace

void NetLoadingViewLogic::show() {
    // The count is raised inside this call's arguments, so the line is more than logging.
    logDebug(" show   _count = {}", ++count_);
    if (count_ > 1) return;
    Scheduler& scheduler = Scheduler::get();
    // A pending uncover from the wait before would otherwise take the cover off this one.
    scheduler.unschedule(hideDelay_);
    showDelay_ = scheduler.scheduleOnce([this] { showSpinner(); }, kShowDelay);
    reconnectTimer_ = scheduler.schedule([] { NetMessageSystem::get().reconnectNet(); }, kReconnectAfter);
    look_.covering = true;
    changed.emit(look_);
}

void NetLoadingViewLogic::hide() {
    if (count_ == 0) return;
    logDebug(" hide   _count = {}", count_ - 1);
    if (count_ > 1) {
        --count_;
    } else {
        clear();
    }
}

void NetLoadingViewLogic::clear() {
    if (count_ == 0) return;
    // With the count at 0, a hide() that comes late does nothing.
    count_ = 0;
    Scheduler& scheduler = Scheduler::get();
    scheduler.unschedule(reconnectTimer_);
    scheduler.unschedule(showDelay_);
    scheduler.unschedule(textTick_);
    // The cover stays a moment, so that it does not flicker between a reply and the request that it causes.
    hideDelay_ = scheduler.scheduleOnce([this] { uncover(); }, kHideDelay);
    look_.spinning = false;
    changed.emit(look_);
}

void NetLoadingViewLogic::closeView() {
    clear();
    // clear() has just scheduled a delayed uncover, or an earlier one is still pending; it is not
    // needed after the direct call.
    Scheduler::get().unschedule(hideDelay_);
    uncover();
}

void NetLoadingViewLogic::showSpinner() {
    // The dots run 0, 1, 2, 3 and then 0 again.
    textTick_ = Scheduler::get().schedule([this] { showDots(dots_ == kMaxDots ? 0 : dots_ + 1); }, kTextTick);
    look_.spinning = true;
    showDots(0);
}

void NetLoadingViewLogic::showDots(int dots) {
    dots_ = dots;
    look_.text = getWebLang("net_loading_txt") + std::string(dots, '.');
    changed.emit(look_);
}

void NetLoadingViewLogic::uncover() {
    look_.covering = false;
    changed.emit(look_);
}

}  // namespace zorvy
