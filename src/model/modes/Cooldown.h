#pragma once

#include <algorithm>
#include <cstdint>

#include "core/Time.h"

namespace zorvy {

/// Seconds that count down with the server's clock. What is set holds for the rest of the second it is set in, and
/// every later second takes one off, however the frames, the model's tick or a stay in the background fall.
class Cooldown {
public:
    int secondsLeft() const { return static_cast<int>(std::max<std::int64_t>(seconds_ - passed(), 0)); }
    bool isRunning() const { return secondsLeft() > 0; }

    /// Held between 0 and `cap`.
    void set(std::int64_t seconds, int cap) {
        seconds_ = static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::max(cap, 0)));
        countedAt_ = Time::getTime();
    }
    void clear() { set(0, 0); }
    /// Takes off the seconds since it was last counted. A clock that goes back gives none back.
    void tick() {
        seconds_ = secondsLeft();
        countedAt_ = std::max(countedAt_, Time::getTime());
    }

private:
    std::int64_t passed() const { return std::max<std::int64_t>(Time::getTime() - countedAt_, 0); }

    int seconds_ = 0;
    std::int64_t countedAt_ = 0;
};

}  // namespace zorvy
