#include "screens/home/Install.h"

#include "routes/HomeRoutes.h"
#include "routes/Router.h"
#include "screens/home/MainScene.h"
#include "screens/home/MainUIManager.h"

namespace zorvy {

void installHome() {
    MainScene::get().init();
    MainUIManager::get().init();
    Router::get().add<route::Home>([] { MainScene::get().show(); });
}

}  // namespace zorvy
