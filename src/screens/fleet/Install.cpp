/*
 * Connects the fleet's routes to their screens and turns two global events into navigation. A wish
 * to open a team view leads either to a scouting request or straight to one of two routes.
 * Scouting has two halves: the request leaves from here, and the team screen opens only when the
 * success event arrives.
 */
#include "screens/fleet/Install.h"

#include "components/formation/TeamFormationViewLogic.h"
#include "components/popups/PopTankOptConfirm.h"
#include "core/EventSystem.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/TeamViewManager.h"
#include "net/NetMessageSystem.h"
#include "protocol/scout.pb.h"
#include "routes/BagRoutes.h"
#include "screens/fleet/MedalDetailView.h"
#include "screens/fleet/ShipCommentViewLogic.h"
#include "screens/fleet/TankDetailView.h"
#include "screens/fleet/TankListViewLogic.h"
#include "screens/fleet/TankOneKeySale.h"
#include "screens/fleet/TankRemouldViewLogic.h"
#include "screens/fleet/TankSkillViewLogic.h"
#include "screens/fleet/TankTrainViewLogic.h"
#include "screens/fleet/TankUpgradeViewLogic.h"
#include "screens/fleet/TeamViewLogic.h"

namespace zorvy {

namespace {

constexpr int kFormationMode = 3;
constexpr int kCrewMode = 5;
constexpr int kScoutOtherServer = 1;

// Opens no screen itself; that waits for the ScoutPlayerSuccess listener in installFleet.
void scout(const event::TeamView_OpenView& wanted) {
    TeamViewManager::get()._isOpen = true;
    pb::DceScoutPlayer request;
    request.set_uid(wanted.playerID);
    if (wanted.rankType) request.set_type(kScoutOtherServer);
    sendRequest(request);
}

// A player id wins over the mode, so mT and formationID are then ignored. Without one, mode 3
// opens the formation, with 0 if no formation id was given, and any other mode opens the line-up,
// with crews set for mode 5 alone.
void openTeamView(const event::TeamView_OpenView& wanted) {
    if (!wanted.playerID.empty()) return scout(wanted);
    if (wanted.mT == kFormationMode) return open(route::TeamFormation{wanted.formationID.value_or(0)});
    open(route::Team{.crews = wanted.mT == kCrewMode});
}

}  // namespace

void installFleet() {
    addRoute<route::Team, TeamViewLogic>();
    addRoute<route::TeamFormation, TeamFormationViewLogic>();
    addRoute<route::TankList, TankListViewLogic>();
    addRoute<route::TankDetail, TankDetailView>();
    // One class serves both routes; the type of the route selects its constructor.
    addRoute<route::TankShowOne, TankDetailView>();
    addRoute<route::ShipComments, ShipCommentViewLogic>();
    addRoute<route::TankUpgrade, TankUpgradeViewLogic>();
    addRoute<route::TankRemould, TankRemouldViewLogic>();
    addRoute<route::TankTrain, TankTrainViewLogic>();
    addRoute<route::TankSkill, TankSkillViewLogic>();
    addRoute<route::TankOneKeySale, TankOneKeySale>();
    addRoute<route::MedalDetail, MedalDetailView>();
    addRoute<route::PopTankOptConfirm, PopTankOptConfirm>();

    EventSystem& events = EventSystem::get();
    events.registerEventListener<event::TeamView_OpenView>(openTeamView).detach();
    events
        .registerEventListener<event::ScoutPlayerSuccess>(
            [] { openScreen<TeamViewLogic>(TeamViewManager::OpenType_Scout); })
        .detach();
}

}  // namespace zorvy
