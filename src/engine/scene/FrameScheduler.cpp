#include "engine/scene/FrameScheduler.h"

#include <algorithm>
#include <utility>

namespace zorvy {

namespace {
// Keeps rounding in the sum of frame times from costing a timer a whole frame.
constexpr double kTolerance = 1e-6;
}  // namespace

TimerId FrameScheduler::schedule(Handler handler, double interval) {
    return add(std::move(handler), interval, false);
}

TimerId FrameScheduler::scheduleOnce(Handler handler, double delay) {
    return add(std::move(handler), delay, true);
}

TimerId FrameScheduler::add(Handler handler, double interval, bool once) {
    const TimerId id{++lastId_};
    timers_[id] = {
        .handler = std::move(handler), .interval = interval, .once = once, .due = time_ + interval, .lastFired = time_};
    return id;
}

void FrameScheduler::unschedule(TimerId id) {
    if (const auto found = timers_.find(id); found != timers_.end()) found->second.cancelled = true;
}

bool FrameScheduler::isScheduled(TimerId id) const {
    const auto found = timers_.find(id);
    return found != timers_.end() && !found->second.cancelled;
}

std::size_t FrameScheduler::count() const {
    return std::ranges::count_if(timers_, [](const auto& entry) { return !entry.second.cancelled; });
}

void FrameScheduler::update(double dt) {
    time_ += dt;
    const TimerId newest{lastId_};
    for (auto entry = timers_.begin(); entry != timers_.end() && entry->first <= newest; ++entry) {
        Timer& timer = entry->second;
        if (timer.cancelled || time_ + kTolerance < timer.due) continue;
        const double elapsed = time_ - std::exchange(timer.lastFired, time_);
        // A repeating timer keeps its beat, but does not make up for beats that a long frame missed.
        timer.due += timer.interval;
        if (timer.due <= time_) timer.due = time_ + timer.interval;
        timer.cancelled = timer.once;
        timer.handler(static_cast<float>(elapsed));
    }
    std::erase_if(timers_, [](const auto& entry) { return entry.second.cancelled; });
}

}  // namespace zorvy
