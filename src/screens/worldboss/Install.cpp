/*
 * Routes world boss requests to the screen, looking it up by class name first so that a repeated
 * request does not stack a second one.
 */
#include "screens/worldboss/Install.h"

#include "routes/ActivityRoutes.h"
#include "screens/worldboss/WorldBossViewLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

void installWorldBoss() {
    Router::get().add<route::WorldBoss>([] {
        if (!ViewStack::get().getLogicLvByName("WorldBossViewLogic").logic) openScreen<WorldBossViewLogic>();
    });
}

}  // namespace zorvy
