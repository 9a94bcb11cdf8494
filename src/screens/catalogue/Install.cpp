/*
 * Adds two handlers to the Router: a catalogue request goes to IllustratedManager, or with
 * fromCaptains set opens IllustratedViewLogic at its captains type, and a history request opens
 * IllustratedTankInfo for one ship id.
 */
#include "screens/catalogue/Install.h"

#include "routes/CatalogueRoutes.h"
#include "routes/Router.h"
#include "screens/catalogue/IllustratedManager.h"
#include "screens/catalogue/IllustratedViewLogic.h"

namespace zorvy {

void installCatalogue() {
    Router::get().add<route::Catalogue>([](const route::Catalogue& wanted) {
        if (!wanted.fromCaptains) return IllustratedManager::get().openView(wanted.openType, wanted.isLink);
        openScreen<IllustratedViewLogic>().showViewByType(IllustratedViewLogic::kCaptains);
    });
    Router::get().add<route::TankHistory>(
        [](const route::TankHistory& wanted) { openScreen<IllustratedTankInfo>(wanted.shipId); });
}

}  // namespace zorvy
