#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace zorvy {

/// Names a timer. `TimerId{}` names none, and a finished timer's id is never used again.
enum class TimerId : std::uint64_t {};

/// Timers on the frame loop's clock. A handler may add and remove timers, its own included.
class FrameScheduler {
public:
    /// Takes the seconds since the timer last fired or was made.
    using Handler = std::function<void(float)>;

    /// Fires at most once a frame, and first in the next frame.
    TimerId schedule(Handler handler, double interval);
    /// The timer is gone by the time its handler runs.
    TimerId scheduleOnce(Handler handler, double delay);
    void unschedule(TimerId id);
    bool isScheduled(TimerId id) const;
    std::size_t count() const;

    void update(double dt);
    /// The seconds that the loop's clock has moved on so far.
    double getTime() const { return time_; }

private:
    struct Timer {
        Handler handler;
        double interval = 0;
        bool once = false;
        bool cancelled = false;
        double due = 0;
        double lastFired = 0;
    };

    TimerId add(Handler handler, double interval, bool once);

    std::map<TimerId, Timer> timers_;
    std::uint64_t lastId_ = 0;
    double time_ = 0;
};

}  // namespace zorvy
