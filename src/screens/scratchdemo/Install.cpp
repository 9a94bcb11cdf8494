/*
 * Ties the demo's route to its screen, so that the router can open it.
 */
#include "screens/scratchdemo/Install.h"

#include "routes/Router.h"
#include "routes/ScratchRoutes.h"
#include "screens/scratchdemo/DemoViewLogic.h"

namespace zorvy {

void installScratchdemo() {
    addRoute<route::ScratchDemo, DemoViewLogic>();
}

}  // namespace zorvy
