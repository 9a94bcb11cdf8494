/*
 * Ties each medal route to its screen; the screens open one another by route, as the bag does for
 * upgrade, detail, sale and exploration, so these entries must exist before its buttons are used.
 */
#include "screens/medal/Install.h"

#include "screens/medal/MedalBagViewLogic.h"
#include "screens/medal/MedalDecomposeViewLogic.h"
#include "screens/medal/MedalExploreViewLogic.h"
#include "screens/medal/MedalInfoViewLogic.h"
#include "screens/medal/MedalUpgradeViewLogic.h"

namespace zorvy {

void installMedal() {
    addRoute<route::MedalBag, MedalBagViewLogic>();
    addRoute<route::MedalUpgrade, MedalUpgradeViewLogic>();
    addRoute<route::MedalExplore, MedalExploreViewLogic>();
    addRoute<route::MedalInfo, MedalInfoViewLogic>();
    addRoute<route::MedalDecompose, MedalDecomposeViewLogic>();
}

}  // namespace zorvy
