/*
 * Wraps handlers before giving them to the Director's frame scheduler, so that each checks
 * restarting_ when it fires. Timers made before a restart therefore fall silent too, though they
 * are not removed.
 */
#include "core/Scheduler.h"

#include "engine/scene/Director.h"

namespace zorvy {

namespace {
FrameScheduler& frameScheduler() {
    return Director::get().getScheduler();
}
}  // namespace

TimerId Scheduler::schedule(std::function<void()> handler, double interval) {
    return schedule([handler = std::move(handler)](float) { handler(); }, interval);
}

TimerId Scheduler::schedule(std::function<void(float)> handler, double interval) {
    return frameScheduler().schedule(
        [this, handler = std::move(handler)](float dt) {
            if (!restarting_) handler(dt);
        },
        interval);
}

TimerId Scheduler::scheduleOnce(std::function<void()> handler, double delay) {
    return frameScheduler().scheduleOnce(
        [this, handler = std::move(handler)](float) {
            if (!restarting_) handler();
        },
        delay);
}

TimerId Scheduler::scheduleForRepeat(std::function<void(int)> handler, double interval, int count) {
    // The handler needs its own timer's id, which is known only after schedule returns, so both
    // share this slot.
    const auto id = std::make_shared<TimerId>();
    return *id = schedule(
               [this, id, count, handler = std::move(handler), calls = 0]() mutable {
                   // A count of 3 calls with 1, 2, 3; a count of 0 still calls once. Only the
                   // shared id is cleared, and the caller's copy keeps naming the finished timer.
                   if (++calls >= count) unschedule(*id);
                   handler(calls);
               },
               interval);
}

void Scheduler::unschedule(TimerId& id) {
    frameScheduler().unschedule(std::exchange(id, TimerId{}));
}

bool Scheduler::isScheduled(TimerId id) const {
    return frameScheduler().isScheduled(id);
}

}  // namespace zorvy
