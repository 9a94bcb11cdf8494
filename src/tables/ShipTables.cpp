/*
 * Looks up level-up gold; quality 6 clamps to 5, index 4.
 */
#include "tables/ShipTables.h"

#include <algorithm>

namespace zorvy {

int TankUpgradeTemplate::goldFor(int shipQuality) const {
    return quality[std::clamp(shipQuality, Quality::White, Quality::Orange) - 1];
}

}  // namespace zorvy
