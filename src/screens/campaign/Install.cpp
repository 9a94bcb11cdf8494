/*
 * Connects the campaign's routes to the screens they open. Most routes open their screen directly,
 * while the one for the campaign map first closes a map that is already open and carries the jump
 * target over to the new one.
 */
#include "screens/campaign/Install.h"

#include "model/modes/TankFragmentSeekManager.h"
#include "routes/CampaignRoutes.h"
#include "screens/campaign/CampaignViewLogic.h"
#include "screens/campaign/CampaignWorldViewLogic.h"
#include "screens/campaign/Campaign_Hard_ViewLogic.h"
#include "screens/campaign/Campaign_Rank_ViewLogic.h"
#include "screens/campaign/Campaign_Sweet_ViewLogic.h"
#include "screens/campaign/TankSeekViewLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

// Two maps would share one selection. Closing the old one must not end the jump that opens the new.
void openCampaign(const route::Campaign& route) {
    if (BaseLogic* old = ViewStack::get().getLogicLvByName("CampaignViewLogic").logic) {
        auto& seek = TankFragmentSeekManager::get();
        // Both values are copied before the old map closes and set back before the new one opens,
        // so the new map still finds the stage to jump to. Without an old map the state is left
        // untouched.
        const auto type = seek._curSeekType;
        const int stageId = seek._curSeekPosition;
        old->closeAtOnce();
        seek.setSeekState(type, stageId);
    }
    openScreen<CampaignViewLogic>(route);
}

}  // namespace

void installCampaign() {
    Router::get().add<route::Campaign>(openCampaign);
    addRoute<route::LastEliteStage, Campaign_Hard_ViewLogic>();
    addRoute<route::TankPieceSources, TankSeekViewLogic>();
    addRoute<route::CampaignWorld, CampaignWorldViewLogic>();
    addRoute<route::CampaignStarRank, Campaign_Rank_ViewLogic>();
    addRoute<route::SweepResult, Campaign_Sweet_ViewLogic>();
}

}  // namespace zorvy
