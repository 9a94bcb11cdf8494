#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Run.h"
#include "base/Signal.h"
#include "core/Time.h"
#include "engine/scene/FrameScheduler.h"

namespace zorvy {

/// The game server's clock: an estimate from the time stamps of heartbeat replies, moved on by the device's clock
/// between them. It stands behind `Time::getTime`, and tells the server when a new day has begun.
/// There is no heartbeat timer: a heartbeat goes out only in front of a request.
class HeartBeatManager : public Service<HeartBeatManager> {
public:
    /// The usual least gap between two heartbeats, in seconds.
    static constexpr std::int64_t DELTA = 10;

    /// Starts hearing heartbeat replies, and becomes the Run's ServerClock.
    void initNetListener();
    void uninitNetListener() { listener_.cancel(); }

    /// Sends a heartbeat, unless the last one was only a moment ago; `onlySend` as the request that it goes ahead of,
    /// so that one which nobody waits for raises no busy overlay by its heartbeat either, and its reply lowers none.
    void heartBeat(bool onlySend = false);
    void setDelta(std::int64_t delta = DELTA) { delta_ = delta; }
    /// Takes a time stamp of the server's, as that of a heartbeat reply.
    void SetNewServerTime(std::int64_t time);

    /// The server has told its time.
    bool isReady() const { return serverTime_.has_value(); }
    /// Seconds since 1970. 0 until the first heartbeat; the device's time until its reply.
    double getGlobalTime() const;
    /// The same, rounded to the nearest second, or up with `ceil`.
    std::int64_t getTime(bool ceil = false) const;
    /// The seconds until the client starts the server's next day; nothing until the clock is ready.
    std::optional<std::int64_t> getCountDownTime() const;

    /// Now, on the server's calendar.
    Date GetSystemDate(bool ceil = false) const { return Time::GetDateFormat(getTime(ceil)); }

    /// Signed seconds from now to a time of today. With weekdays (0 Sunday to 6 Saturday, ascending), the seconds to
    /// that time on the first of them on which it has not passed.
    std::int64_t getPeriod(int second, int minute, int hour, const std::vector<int>& weekdays = {}) const;
    /// The same for "hour|minute|second". Empty pieces are dropped, and missing ones are 0.
    std::int64_t getPeriodByData(std::string_view text) const;

private:
    void accept(std::int64_t time);
    void aimAtMidnight();
    void checkMidnight();

    Subscription listener_;
    std::int64_t delta_ = DELTA;
    /// By the device's clock.
    std::optional<std::int64_t> lastHeartbeat_;

    /// The last accepted time stamp, and the device's clock at that moment.
    std::optional<std::int64_t> serverTime_;
    double localTime_ = 0;

    /// The device zone's day of the previous time stamp.
    std::optional<int> oldDay_;
    /// The coming midnight, and the zone that it was worked out for.
    std::int64_t midnight_ = 0;
    int midnightZone_ = 0;
    TimerId tick_{};
};

}  // namespace zorvy
