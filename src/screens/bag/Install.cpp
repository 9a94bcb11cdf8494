/*
 * Binds the bag's routes to the screens that open for them; three of the routes share
 * BagUseBoxOneLogic, and the other three have a screen of their own.
 */
#include "screens/bag/Install.h"

#include "screens/bag/BagUseBoxMoreLogic.h"
#include "screens/bag/BagUseBoxOneLogic.h"
#include "screens/bag/BagUsePxLogic.h"
#include "screens/bag/BagViewLogic.h"

namespace zorvy {

void installBag() {
    addRoute<route::Bag, BagViewLogic>();
    addRoute<route::BagUseBoxOne, BagUseBoxOneLogic>();
    addRoute<route::BagUseOilBarrel, BagUseBoxOneLogic>();
    addRoute<route::BagItemInfo, BagUseBoxOneLogic>();
    addRoute<route::BagUseBoxMore, BagUseBoxMoreLogic>();
    addRoute<route::BagUsePx, BagUsePxLogic>();
}

}  // namespace zorvy
