/*
 * Registers the mine screen for its route, and a function that opens MineAlertViewLogic with the
 * ESCORTINVITE action for escort invitations.
 */
#include "screens/mine/Install.h"

#include "routes/ArenaRoutes.h"
#include "screens/mine/MinePopups.h"
#include "screens/mine/MineViewLogic.h"

namespace zorvy {

void installMine() {
    addRoute<route::Mine, MineViewLogic>();
    Router::get().add<route::EscortInvite>([] { openScreen<MineAlertViewLogic>(MineManager::ACTION::ESCORTINVITE); });
}

}  // namespace zorvy
