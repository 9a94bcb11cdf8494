// What the modes that follow the time of day share.
#pragma once

#include <functional>

#include "core/Scheduler.h"
#include "net/HeartBeatManager.h"

namespace zorvy {

/// How often their tick looks at the clock, in seconds.
inline constexpr double kTickInterval = 0.016;

/// Catches up after a stay in the background. `syncTime` runs twice, since a heartbeat may correct the clock meanwhile;
/// a cool-down counts the stay by itself.
inline void resyncAfterReturn(const std::function<void()>& syncTime) {
    if (!HeartBeatManager::get().getCountDownTime()) return;
    for (const double delay : {0.2, 1.5}) Scheduler::get().scheduleOnce(syncTime, delay);
}

}  // namespace zorvy
