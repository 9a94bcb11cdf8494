#pragma once

#include <functional>

#include "base/Run.h"
#include "engine/scene/FrameScheduler.h"

namespace zorvy {

/// The game's timers, in seconds of game time. They all fall silent once a restart has begun.
class Scheduler : public Service<Scheduler> {
public:
    /// An interval of 0 means every frame.
    TimerId schedule(std::function<void()> handler, double interval);
    /// The same, for a handler that takes the seconds since it last ran.
    TimerId schedule(std::function<void(float)> handler, double interval);
    TimerId scheduleOnce(std::function<void()> handler, double delay);
    /// Calls the handler with 1, 2, ... `count`, and at least once.
    TimerId scheduleForRepeat(std::function<void(int)> handler, double interval, int count);
    /// Harmless for no timer or a finished one. Leaves `id` naming none.
    void unschedule(TimerId& id);
    bool isScheduled(TimerId id) const;

    void onRestart() { restarting_ = true; }

private:
    bool restarting_ = false;
};

}  // namespace zorvy
