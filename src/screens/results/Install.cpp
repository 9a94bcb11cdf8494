#include "screens/results/Install.h"

#include "routes/BattleRoutes.h"
#include "screens/results/BattleStatisticViewLogic.h"

namespace zorvy {

// Each is defined with the screens of its modes, in the file of its name.
void addCampaignResults();
void addGuardResults();
void addExpeditionResults();

void installResults() {
    addCampaignResults();
    addGuardResults();
    addExpeditionResults();
    addRoute<route::BattleStatistic, BattleStatisticViewLogic>();
}

}  // namespace zorvy
