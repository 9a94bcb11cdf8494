/*
 * Binds the camp war's routes to screens, so that a caller needs the route alone and not the
 * screen's header. Three handlers pass one field of their route on to the screen; the battle route
 * carries nothing and opens two screens.
 */
#include "screens/campwar/Install.h"

#include "routes/CampWarRoutes.h"
#include "routes/PlayerRoutes.h"
#include "screens/campwar/CampwarEndRankingViewLogic.h"
#include "screens/campwar/CampwarInterfaceViewLogic.h"
#include "screens/campwar/CampwarMapViewLogic.h"
#include "screens/campwar/CampwarRecordViewLogic.h"
#include "screens/campwar/CampwarViewLogic.h"

namespace zorvy {

// The handlers capture nothing, so they stay valid after this function returns.
void installCampWar() {
    Router& router = Router::get();
    router.add<route::CampWarEntrance>(
        [](const route::CampWarEntrance& entrance) { openScreen<CampwarInterfaceViewLogic>(entrance.tab); });
    // The map first, and the battle screen over it.
    router.add<route::CampWarBattle>([] {
        openScreen<CampwarMapViewLogic>();
        openScreen<CampwarViewLogic>();
    });
    router.add<route::CampWarFightResult>(
        [](const route::CampWarFightResult& result) { openScreen<CampwarResultLogic>(result.battle); });
    router.add<route::CampWarExplain>(
        [](const route::CampWarExplain& explain) { openScreen<CampWarExplainViewLogic>(explain.topic); });
}

}  // namespace zorvy
