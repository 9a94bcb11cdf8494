/*
 * Ties the arena's routes to their screens: the main screen, opened on the shop or on no panel,
 * and the promotion screen with the old and new grade.
 */
#include "screens/crossarena/Install.h"

#include "routes/ActivityRoutes.h"
#include "routes/ArenaRoutes.h"
#include "screens/crossarena/GlobalArenaMainLogic.h"
#include "screens/crossarena/GlobalArenaPromotion.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

void installCrossArena() {
    Router::get().add<route::GlobalArenaMain>([](const route::GlobalArenaMain& wanted) {
        // Does nothing while the main screen is already on the stack, whichever panel is wanted,
        // so it is not stacked twice.
        if (ViewStack::get().getLogicLvByName("GlobalArenaMainLogic").logic) return;
        GlobalArenaMainLogic::show(wanted.shop ? GlobalArenaMainLogic::Panel_Shop : GlobalArenaMainLogic::Panel_None);
    });
    Router::get().add<route::GlobalArenaPromotionSuccess>([](const route::GlobalArenaPromotionSuccess& wanted) {
        openScreen<GlobalArenaPromotionSuccess>(wanted.lastGradeid, wanted.gradeid);
    });
}

}  // namespace zorvy
