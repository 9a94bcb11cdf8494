/*
 * Pairs the routes of the parts screens with the views that serve them. Other screens name only
 * the route, so a pair has to be registered before its route is first opened.
 */
#include "screens/parts/Install.h"

#include "routes/BagRoutes.h"
#include "routes/GearRoutes.h"
#include "screens/parts/PartsChooseViewLogic.h"
#include "screens/parts/PartsEvolutionSuccessViewLogic.h"
#include "screens/parts/PartsInfoViewLogic.h"
#include "screens/parts/PartsViewBreakEquipCommon.h"
#include "screens/parts/PartsViewLogic.h"

namespace zorvy {

void installParts() {
    addRoute<route::Parts, PartsViewLogic>();
    addRoute<route::PartsChoose, PartsChooseViewLogic>();
    addRoute<route::PartsEvolutionSuccess, PartsEvolutionSuccessViewLogic>();
    addRoute<route::PartsInfo, PartsInfoViewLogic>();
    addRoute<route::PartsViewBreakEquipCommon, PartsViewBreakEquipCommon>();
}

}  // namespace zorvy
