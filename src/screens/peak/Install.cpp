/*
 * Ties three peak routes to the screens they open; the support route hands its uid on to the view.
 */
#include "screens/peak/Install.h"

#include "routes/ActivityRoutes.h"
#include "routes/PeakRoutes.h"
#include "screens/peak/GT_FightingHelper.h"
#include "screens/peak/GT_SupportView.h"
#include "screens/peak/GlobalTournamentView.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

void installPeak() {
    Router& router = Router::get();
    router.add<route::GlobalTournament>([] {
        // A hub already on the view stack is left as it is, so repeating the route opens no second
        // one.
        if (!ViewStack::get().getLogicLvByName("GlobalTournamentView").logic) openScreen<GlobalTournamentView>();
    });
    router.add<route::PeakSupport>([](const route::PeakSupport& support) { openScreen<GT_SupportView>(support.uid); });
    router.add<route::PeakPairingBattles>([] { openScreen<GT_FightingHelper>(); });
}

}  // namespace zorvy
