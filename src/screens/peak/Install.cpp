#include "screens/peak/Install.h"

#include "routes/ActivityRoutes.h"
#include "routes/PeakRoutes.h"
#include "screens/peak/GlobalTournamentView.h"
#include "screens/peak/PeakPopups.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

void installPeak() {
    Router& router = Router::get();
    router.add<route::GlobalTournament>([] {
        if (!ViewStack::get().getLogicLvByName("GlobalTournamentView").logic) openScreen<GlobalTournamentView>();
    });
    router.add<route::PeakSupport>([](const route::PeakSupport& support) { openScreen<GT_SupportView>(support.uid); });
    router.add<route::PeakPairingBattles>([] { openScreen<GT_FightingHelper>(); });
}

}  // namespace zorvy
