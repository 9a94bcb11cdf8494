// The arithmetic that parts and crews share: a value that grows with the level, and a percentage by remould or rank.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zorvy {

/// Stands for the figure of a level that its table does not reach.
inline constexpr int kBeyondLimit = -2;

/// In percent.
struct RemouldBonus {
    double now = 0;
    double next = 0;
};

/// What the screens show; "Nv" is the figure after the next step, and 0 when there is none.
struct GearFigures {
    double remouldValue = 0;  ///< in percent, cut to one decimal
    double remouldValueNv = 0;
    int upgradeValue = 0;
    int upgradeValueNv = 0;
};

/// The columns of a row from which its figures follow.
struct GearGrowth {
    double basicValue = 0;
    double upgradeValue = 0;
    std::span<const int> remouldValue{};

    double valueAt(int level) const { return upgradeValue * (level - 1.0) + basicValue; }
    RemouldBonus bonusAt(int remouldLevel) const;
    GearFigures figuresAt(int level, int maxLevel, int remouldLevel) const;
};

/// The entry of a table's list for a level or a quality, which count from 1.
std::optional<int> entryFor(std::span<const int> list, std::int64_t number);
/// The entries for levels 1 to `number` together.
std::int64_t sumUpTo(std::span<const int> list, int number);

}  // namespace zorvy
