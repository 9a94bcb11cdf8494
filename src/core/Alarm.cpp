/*
 * Polls the clock in short scheduled ticks until the due time has come. The alarm owns the
 * countdown and the ticks hold it weakly, so stopping, replacing or destroying it makes the next
 * tick end the chain.
 */
#include "core/Alarm.h"

#include <utility>

#include "base/Clock.h"
#include "core/Scheduler.h"

namespace zorvy {
namespace {

constexpr double kTickSeconds = 0.05;

}  // namespace

struct Alarm::Countdown {
    double due;
    std::function<void()> handler;  ///< empty once it has run
};

void Alarm::set(double seconds, std::function<void()> handler) {
    countdown_ = std::make_shared<Countdown>(Countdown{Clock::get().now() + seconds, std::move(handler)});
    watch(countdown_);
}

bool Alarm::isRunning() const {
    return countdown_ && countdown_->handler;
}

void Alarm::watch(std::weak_ptr<Countdown> countdown) {
    const auto tick = [countdown = std::move(countdown)] {
        const std::shared_ptr<Countdown> running = countdown.lock();
        if (!running) return;
        if (Clock::get().now() < running->due) return watch(countdown);
        // The handler is taken out before it runs, so `isRunning` is already false inside it and
        // it may set the alarm again.
        std::exchange(running->handler, nullptr)();
    };
    Scheduler::get().scheduleOnce(tick, kTickSeconds);
}

}  // namespace zorvy
