/*
 * Pairs two routes with the screen classes that open for them.
 */
#include "screens/science/Install.h"

#include "screens/science/TechViewLogic.h"
#include "screens/science/WorkShopAutoUpgardeViewLogic.h"

namespace zorvy {

void installScience() {
    addRoute<route::Tech, TechViewLogic>();
    addRoute<route::WorkShopAutoUpgarde, WorkShopAutoUpgardeViewLogic>();
}

}  // namespace zorvy
