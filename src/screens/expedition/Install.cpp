/*
 * Ties the expedition routes to the screens they open. The entry route has a handler of its own
 * because it also sends a request to the server, while the other five only open their view.
 */
#include "screens/expedition/Install.h"

#include "routes/ExpeditionRoutes.h"
#include "screens/expedition/ExpeditionAimView.h"
#include "screens/expedition/ExpeditionBuffView.h"
#include "screens/expedition/ExpeditionEnemyViewLogic.h"
#include "screens/expedition/ExpeditionFormationViewLogic.h"
#include "screens/expedition/ExpeditionTreasureView.h"
#include "screens/expedition/ExpeditionViewLogic.h"

namespace zorvy {

void installExpedition() {
    Router::get().add<route::Expedition>([](const route::Expedition&) {
        openScreen<ExpeditionViewLogic>();
        // Goes out on every use of the route, after the screen has been opened.
        sendRequest(pb::DceExpeditionEnter{});
    });
    addRoute<route::ExpeditionAim, ExpeditionAimView>();
    addRoute<route::ExpeditionEnemy, ExpeditionEnemyViewLogic>();
    addRoute<route::ExpeditionFormation, ExpeditionFormationViewLogic>();
    addRoute<route::ExpeditionTreasure, ExpeditionTreasureView>();
    addRoute<route::ExpeditionBuff, ExpeditionBuffView>();
}

}  // namespace zorvy
