#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/Time.h"

namespace zorvy {

/// Seconds that a model's tick counts down, and that catch up with a stay in the background, where nothing ticks.
class Cooldown {
public:
    int secondsLeft() const { return seconds_; }
    bool isRunning() const { return seconds_ > 0; }

    /// Held between 0 and `cap`.
    void set(std::int64_t seconds, int cap) {
        seconds_ = static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::max(cap, 0)));
        pausedAt_.reset();
    }
    void clear() { set(0, 0); }
    void tick() { seconds_ = std::max(seconds_ - 1, 0); }

    void onEnterBackground() {
        if (isRunning()) pausedAt_ = Time::getTime();
    }
    /// Does nothing unless it ran when the app went to the background.
    void onReturn() {
        if (pausedAt_) set(seconds_ - (Time::getTime() - *pausedAt_), seconds_);
    }

private:
    int seconds_ = 0;
    std::optional<std::int64_t> pausedAt_;
};

}  // namespace zorvy
