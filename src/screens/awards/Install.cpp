/*
 * Registers the manager's reply handler and ties the award centre's route to its OpenMainView.
 */
#include "screens/awards/Install.h"

#include "routes/HomeRoutes.h"
#include "routes/Router.h"
#include "screens/awards/AwardCenterManager.h"

namespace zorvy {

void installAwards() {
    AwardCenterManager::get().init();
    Router::get().add<route::AwardCenter>(AwardCenterManager::OpenMainView);
}

}  // namespace zorvy
