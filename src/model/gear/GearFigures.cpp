/*
 * Computes level values and remould percentages from a row's growth columns, and reads or sums
 * table lists whose entries count from 1. Both GearGrowth methods go through entryFor, so a
 * remould level outside the list counts as 0 percent.
 */
#include "model/gear/GearFigures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/Utils.h"

namespace zorvy {
namespace {

/// From 1/100 of a percent. Whole numbers keep 230 from becoming 2.2.
double percentToOneDecimal(int hundredths) {
    // The integer division cuts and does not round: 239 becomes 23 tenths, then 2.3.
    const int tenths = hundredths / 10;
    return tenths / 10.0;
}

}  // namespace

// Keeps both decimals, unlike figuresAt: an entry of 235 gives 2.35 here and 2.3 there.
RemouldBonus GearGrowth::bonusAt(int remouldLevel) const {
    return {entryFor(remouldValue, remouldLevel).value_or(0) / 100.0,
            entryFor(remouldValue, std::int64_t{remouldLevel} + 1).value_or(0) / 100.0};
}

// With a basic value of 100 and 10 a level, level 5 gives 10 * 4 + 100 = 140 and 150 as the next.
// At maxLevel the next value is 0; above it the current one is kBeyondLimit.
GearFigures GearGrowth::figuresAt(int level, int maxLevel, int remouldLevel) const {
    return {
        .remouldValue = percentToOneDecimal(entryFor(remouldValue, remouldLevel).value_or(0)),
        .remouldValueNv = percentToOneDecimal(entryFor(remouldValue, std::int64_t{remouldLevel} + 1).value_or(0)),
        .upgradeValue = level > maxLevel ? kBeyondLimit : saturate(std::floor(valueAt(level))),
        .upgradeValueNv = level >= maxLevel ? 0 : saturate(std::floor(valueAt(level + 1))),
    };
}

// The number is 64 bits wide so that callers can add 1 to any int level without overflow.
std::optional<int> entryFor(std::span<const int> list, std::int64_t number) {
    if (number < 1 || number > std::ssize(list)) return std::nullopt;
    return list[number - 1];
}

// A number past the list's end sums the whole list, and one below 1 gives 0. The 64-bit start
// value keeps large totals from overflowing int.
std::int64_t sumUpTo(std::span<const int> list, int number) {
    const auto paid = list.first(std::clamp(number, 0, static_cast<int>(list.size())));
    return std::accumulate(paid.begin(), paid.end(), std::int64_t{0});
}

}  // namespace zorvy
