#pragma once

#include <cstdint>

#include "base/Run.h"

namespace zorvy {

/// The device's clocks and time zone. Nothing else reads the system's, so tests can set them.
class Clock : public Service<Clock> {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970 by the device's wall clock.
    virtual double now() const;
    /// Seconds from an arbitrary start; never jumps and never runs backwards.
    virtual double monotonic() const;
    /// Seconds that the device's zone is ahead of UTC at that moment.
    virtual int utcOffset(std::int64_t time) const;
    /// Whether its time passes at least as fast as the wall clock's, so that work on another thread has the time to
    /// be done that it would have on a device.
    virtual bool keepsPace() const { return true; }
};

/// A clock that moves only when told to, for tests and the driver. Unless it is told that whoever moves it waits out
/// the time, it does not keep pace: work of other threads would race it.
class ManualClock : public Clock {
public:
    explicit ManualClock(double now, int utcOffset = 0) : now_(now), utcOffset_(utcOffset) {}

    double now() const override { return now_; }
    double monotonic() const override { return monotonic_; }
    int utcOffset(std::int64_t) const override { return utcOffset_; }
    bool keepsPace() const override { return keepsPace_; }
    void setKeepsPace(bool keepsPace) { keepsPace_ = keepsPace; }

    void advance(double seconds) {
        now_ += seconds;
        monotonic_ += seconds;
    }
    void setNow(double now) { now_ = now; }
    void setUtcOffset(int seconds) { utcOffset_ = seconds; }

private:
    double now_;
    double monotonic_ = 1000;
    int utcOffset_;
    bool keepsPace_ = false;
};

}  // namespace zorvy
