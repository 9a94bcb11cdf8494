#pragma once

#include <functional>
#include <memory>

namespace zorvy {

/// A countdown for models that must act at a moment while no screen is open. Unlike the Scheduler's timers it follows
/// the wall clock, so neither the speed of a battle nor a stay in the background shifts it. It stops with its owner.
class Alarm {
public:
    /// Calls the handler once, that many seconds from now, in place of whatever was set before.
    void set(double seconds, std::function<void()> handler);
    void stop() { countdown_.reset(); }
    bool isRunning() const;

private:
    struct Countdown;

    static void watch(std::weak_ptr<Countdown> countdown);

    std::shared_ptr<Countdown> countdown_;
};

}  // namespace zorvy
