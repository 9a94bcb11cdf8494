/*
 * Starts the two models of the home screen and registers its routes: the home route shows the one
 * MainScene, the others are tied to their popup views.
 */
#include "screens/home/Install.h"

#include "routes/HomeRoutes.h"
#include "routes/Router.h"
#include "screens/home/GoldSupplyViewLogic.h"
#include "screens/home/MainScene.h"
#include "screens/home/MainUIManager.h"
#include "screens/home/OilSupplyViewLogic.h"
#include "screens/home/PlayerCardViewLogic.h"
#include "screens/home/ProfileViewLogic.h"

namespace zorvy {

void installHome() {
    // This has to run before the first red-dot notice, as MainScene can keep only those it hears.
    MainScene::get().init();
    MainUIManager::get().init();
    Router::get().add<route::Home>([] { MainScene::get().show(); });
    addRoute<route::GoldSupply, GoldSupplyViewLogic>();
    addRoute<route::OilSupply, OilSupplyViewLogic>();
    addRoute<route::PlayerCard, PlayerCardViewLogic>();
    addRoute<route::Profile, ProfileViewLogic>();
}

}  // namespace zorvy
