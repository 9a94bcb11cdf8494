/*
 * Ties the knockout's two routes to their screens.
 */
#include "screens/knockout/Install.h"

#include "routes/ActivityRoutes.h"
#include "routes/TournamentRoutes.h"
#include "screens/knockout/KnockoutFinal.h"
#include "screens/knockout/TournamentViewLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

void installKnockout() {
    Router::get().add<route::Tournament>([] {
        // The stack is searched by name first, so asking for the tournament while it is already
        // there opens no second copy.
        if (!ViewStack::get().getLogicLvByName("TournamentViewLogic").logic) openScreen<TournamentViewLogic>();
    });
    Router::get().add<route::TournamentSupport>(
        [](const route::TournamentSupport& support) { openScreen<TournamentView_SupportView>(support.uid); });
}

}  // namespace zorvy
