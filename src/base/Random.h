#pragma once

#include <cstdint>
#include <memory>

#include "base/Run.h"

namespace zorvy {

/// The Run's source of chance, which tests seed. Not for secrets.
class Random : public Service<Random> {
public:
    /// Seeded by the system.
    Random();
    explicit Random(std::uint64_t seed);
    ~Random();

    void seed(std::uint64_t seed);
    std::uint64_t bits();
    /// Both ends included; `low` when the range is empty.
    int integer(int low, int high);
    /// From `low` up to, but not including, `high`.
    float real(float low = 0, float high = 1);
    bool chance(float probability) { return real() < probability; }

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace zorvy
