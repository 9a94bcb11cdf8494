#pragma once

#include <algorithm>
#include <cstdint>

#include "core/Time.h"

namespace zorvy {

/// Lets something that is asked every frame act once in each second of the server's clock.
class SecondGate {
public:
    bool pass() {
        const std::int64_t now = Time::getTime();
        if (now <= last_) return false;
        last_ = now;
        return true;
    }

    /// Counts the present second as acted on: what was just worked out from the clock holds until the next one.
    void hold() { last_ = std::max(last_, Time::getTime()); }

    /// The second last acted on; 0 before the first.
    std::int64_t last() const { return last_; }

private:
    std::int64_t last_ = 0;
};

}  // namespace zorvy
