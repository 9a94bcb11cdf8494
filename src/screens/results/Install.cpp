#include "screens/results/Install.h"

#include "routes/BattleRoutes.h"
#include "screens/results/BattleShareViewLogic.h"
#include "screens/results/BattleStatisticViewLogic.h"

namespace zorvy {

// Each is defined with the screens of its modes, in the file of its name.
void addCampaignResults();
void addGuardResults();
void addExpeditionResults();
void addArenaResults();
void addPlunderResults();
void addGuildWarResults();
void addGlobalArenaResults();

void installResults() {
    addCampaignResults();
    addGuardResults();
    addExpeditionResults();
    addArenaResults();
    addPlunderResults();
    addGuildWarResults();
    addGlobalArenaResults();
    addRoute<route::BattleStatistic, BattleStatisticViewLogic>();
    addRoute<route::BattleShare, BattleShareViewLogic>();
}

}  // namespace zorvy
