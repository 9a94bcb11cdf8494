#pragma once

#include <cstdint>

namespace zorvy {

/// What dismantling or selling ships gives back.
struct TankReturns {
    std::int64_t gold = 0;
    std::int64_t tankNor = 0;    ///< normal universal parts
    std::int64_t tankAdv = 0;    ///< advanced universal parts
    std::int64_t tank = 0;       ///< level-1 ships
    std::int64_t tankBook = 0;   ///< skill books
    std::int64_t tankTrain = 0;  ///< training ammunition
    std::int64_t pMedal = 0;     ///< the item that advances a ship into red

    bool operator==(const TankReturns&) const = default;
};

/// Tells the player of the returns, in floating words.
void showTankReturns(const TankReturns& returns);

}  // namespace zorvy
