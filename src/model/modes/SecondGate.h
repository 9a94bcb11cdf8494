#pragma once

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

private:
    std::int64_t last_ = 0;
};

}  // namespace zorvy
