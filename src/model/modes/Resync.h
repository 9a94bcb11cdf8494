// What the modes that follow the time of day share.
#pragma once

#include <functional>

#include "core/Scheduler.h"
#include "model/modes/Cooldown.h"
#include "net/HeartBeatManager.h"

namespace zorvy {

/// How often their tick looks at the clock, in seconds.
inline constexpr double kTickInterval = 0.016;

/// Catches up after a stay in the background. `syncTime` runs twice, since a heartbeat may correct the clock meanwhile.
inline void resyncAfterReturn(Cooldown& cooldown, const std::function<void()>& syncTime) {
    if (!HeartBeatManager::get().getCountDownTime()) return;
    for (const double delay : {0.2, 1.5}) Scheduler::get().scheduleOnce(syncTime, delay);
    cooldown.onReturn();
}

}  // namespace zorvy
