#include "net/HeartBeatManager.h"

#include <cmath>

#include "base/Clock.h"
#include "core/EventSystem.h"
#include "core/Scheduler.h"
#include "core/ServerClock.h"
#include "core/Utils.h"
#include "core/events/AppEvents.h"
#include "net/NetMessageSystem.h"
#include "protocol/session.pb.h"

namespace zorvy {

namespace {

/// A time stamp that lies behind the estimate by less than this many seconds was only slow to arrive.
constexpr double DEVIATION = 60;
constexpr double kTick = 0.1;
/// The new day is announced this many seconds late, so that it has surely begun on the server too.
constexpr int kMidnightMargin = 1;
constexpr int kDaysPerWeek = 7;

class HeartBeatClock final : public ServerClock {
public:
    bool isReady() const override { return HeartBeatManager::get().isReady(); }
    std::int64_t getTime() const override { return HeartBeatManager::get().getTime(); }
};

}  // namespace

void HeartBeatManager::initNetListener() {
    if (listener_) return;
    Run::current().provide<ServerClock>(std::make_unique<HeartBeatClock>());
    listener_ = NetMessageSystem::get().listen<pb::DseHeartbeat>([this](const pb::DseHeartbeat& reply) {
        if (reply.has_time()) SetNewServerTime(reply.time());
    });
}

void HeartBeatManager::heartBeat(bool onlySend) {
    const auto now = static_cast<std::int64_t>(Clock::get().now());
    const std::int64_t gap = now - lastHeartbeat_.value_or(0);
    if (gap >= 0 && gap <= delta_) return;
    lastHeartbeat_ = now;
    NetMessageSystem::get().sendDirectly(pb::ID_DceHeartbeat, pb::DceHeartbeat{}, onlySend);
}

void HeartBeatManager::SetNewServerTime(std::int64_t time) {
    const int day = Time::getDeviceDate(time).day;
    if (std::exchange(oldDay_, day).value_or(day) != day) sendRequest(pb::DceNewDay{});

    // The first stamp is always taken: until then the estimate is only the device's own clock.
    const double lag = getGlobalTime() - static_cast<double>(time);
    const bool isLate = isReady() && lag > 0 && lag < DEVIATION;
    if (!isLate) accept(time);
}

void HeartBeatManager::accept(std::int64_t time) {
    const bool first = !isReady();
    serverTime_ = time;
    localTime_ = Clock::get().now();
    if (first) tick_ = Scheduler::get().schedule([this] { checkMidnight(); }, kTick);
    // A midnight that the clock has just jumped over is left for the tick to announce.
    if (first || time < midnight_) aimAtMidnight();
    postEvent(event::TimeUpdate{.time = time});
}

void HeartBeatManager::aimAtMidnight() {
    const std::int64_t now = getTime();
    midnight_ = now - Time::GetDateFormat(now).secondOfDay() + kSecondsPerDay;
    midnightZone_ = Time::getZoneOffset();
}

void HeartBeatManager::checkMidnight() {
    if (getTime() >= midnight_ + kMidnightMargin) {
        aimAtMidnight();
        sendRequest(pb::DceNewDay{});
    } else if (midnightZone_ != Time::getZoneOffset()) {
        // The server's zone comes with the player's data, which may be later than the first time stamp.
        aimAtMidnight();
    }
}

double HeartBeatManager::getGlobalTime() const {
    if (serverTime_) return static_cast<double>(*serverTime_) + (Clock::get().now() - localTime_);
    return lastHeartbeat_ ? Clock::get().now() : 0;
}

std::int64_t HeartBeatManager::getTime(bool ceil) const {
    const double time = getGlobalTime();
    return static_cast<std::int64_t>(ceil ? std::ceil(time) : std::floor(time + 0.5));
}

std::optional<std::int64_t> HeartBeatManager::getCountDownTime() const {
    if (!isReady()) return std::nullopt;
    return std::max<std::int64_t>(0, midnight_ + kMidnightMargin - getTime());
}

std::int64_t HeartBeatManager::getPeriod(int second, int minute, int hour, const std::vector<int>& weekdays) const {
    const Date now = GetSystemDate();
    const std::int64_t today =
        std::int64_t{hour} * kSecondsPerHour + std::int64_t{minute} * kSecondsPerMinute + second - now.secondOfDay();
    for (const std::int64_t week : {0, 1}) {
        for (const int weekday : weekdays) {
            const std::int64_t period = today + (week * kDaysPerWeek + weekday - now.weekday()) * kSecondsPerDay;
            if (period >= 0) return period;
        }
    }
    return today;
}

std::int64_t HeartBeatManager::getPeriodByData(std::string_view text) const {
    std::vector<std::string> pieces = formatTemplateContent(text);
    pieces.resize(3);
    const auto number = [](const std::string& piece) { return saturate<int>(toInteger(piece).value_or(0)); };
    return getPeriod(number(pieces[2]), number(pieces[1]), number(pieces[0]));
}

}  // namespace zorvy
