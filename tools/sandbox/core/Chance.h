// Draws by weight, with the sandbox's seeded chance.
#pragma once

#include <numeric>
#include <span>

#include "base/Random.h"

namespace zorvy::sandbox {

/// One of the values, each as likely as the weight beside it; 0 when there are none.
inline int drawWeighted(std::span<const int> values, std::span<const int> weights) {
    int ticket = Random::get().integer(1, std::accumulate(weights.begin(), weights.end(), 0));
    for (std::size_t index = 0; index < std::min(values.size(), weights.size()); ++index) {
        ticket -= weights[index];
        if (ticket <= 0) return values[index];
    }
    return 0;
}

}  // namespace zorvy::sandbox
