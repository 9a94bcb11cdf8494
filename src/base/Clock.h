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
};

/// A clock that moves only when told to, for tests and the driver.
class ManualClock : public Clock {
public:
    explicit ManualClock(double now, int utcOffset = 0) : now_(now), utcOffset_(utcOffset) {}

    double now() const override { return now_; }
    double monotonic() const override { return monotonic_; }
    int utcOffset(std::int64_t) const override { return utcOffset_; }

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
};

}  // namespace zorvy
