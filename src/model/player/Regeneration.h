// The arithmetic of things that come back with time.
#pragma once

#include <cstdint>

namespace zorvy {

/// The seconds until the current period ends, from 1 to `period`. `elapsed` is negative while the clocks disagree.
constexpr int secondsLeftOfPeriod(std::int64_t elapsed, int period) {
    return period - static_cast<int>((elapsed % period + period) % period);
}

}  // namespace zorvy
