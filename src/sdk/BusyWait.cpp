#include "sdk/BusyWait.h"

#include <utility>

#include "core/Scheduler.h"
#include "net/NetLoadingViewLogic.h"

namespace zorvy {
namespace {

/// Shorter than the wait after which the overlay has the game-server connection rebuilt.
constexpr double kLongestWait = 20;

}  // namespace

void BusyWait::begin() {
    if (std::exchange(held_, true)) return;
    NetLoadingViewLogic::get().show();
    timeout_ = Scheduler::get().scheduleOnce([this] { end(); }, kLongestWait);
}

void BusyWait::end() {
    if (!std::exchange(held_, false)) return;
    Scheduler::get().unschedule(timeout_);
    NetLoadingViewLogic::get().hide();
}

}  // namespace zorvy
