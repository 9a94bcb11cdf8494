/*
 * Draws numbers from one 64-bit Mersenne Twister, whose state each draw moves on.
 */
#include "base/Random.h"

#include <random>

namespace zorvy {

// Defined here to keep <random> out of the header.
struct Random::Engine {
    std::mt19937_64 generator;
};

Random::Random() : engine_(std::make_unique<Engine>()) {
    std::random_device device;
    std::seed_seq seeds{device(), device(), device(), device()};
    engine_->generator.seed(seeds);
}

Random::Random(std::uint64_t seed) : engine_(std::make_unique<Engine>(Engine{std::mt19937_64(seed)})) {}

// Has to stand where `Engine` is complete, because the unique_ptr deletes it.
Random::~Random() = default;

// Restarts the sequence just as the constructor with the same seed would.
void Random::seed(std::uint64_t seed) {
    engine_->generator.seed(seed);
}

std::uint64_t Random::bits() {
    return engine_->generator();
}

int Random::integer(int low, int high) {
    // The distribution requires low <= high. A range of one value or none draws nothing, so it
    // leaves the sequence where it was.
    return high <= low ? low : std::uniform_int_distribution(low, high)(engine_->generator);
}

float Random::real(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(engine_->generator);
}

}  // namespace zorvy
