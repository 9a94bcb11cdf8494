/*
 * Ties the challenge and arena routes to their screens; the arena opens only while the view stack
 * holds no ArenaViewLogic.
 */
#include "screens/arena/Install.h"

#include "routes/ArenaRoutes.h"
#include "screens/arena/ArenaViewLogic.h"
#include "screens/arena/ContendViewLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

void installArena() {
    addRoute<route::Contend, ContendViewLogic>();
    Router::get().add<route::Arena>([] {
        if (!ViewStack::get().getLogicLvByName("ArenaViewLogic").logic) openScreen<ArenaViewLogic>();
    });
}

}  // namespace zorvy
