#include "screens/crossarena/Install.h"

#include "routes/ActivityRoutes.h"
#include "screens/crossarena/GlobalArenaMainLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

void installCrossArena() {
    Router::get().add<route::GlobalArenaMain>([] {
        if (!ViewStack::get().getLogicLvByName("GlobalArenaMainLogic").logic) openScreen<GlobalArenaMainLogic>();
    });
}

}  // namespace zorvy
