/*
 * Checks the battle line ship by ship on request and posts the result to the main menu's team
 * entry.
 */
#include "model/fleet/ShipRedNoticeManager.h"

#include <algorithm>

#include "core/events/MenuEvents.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TeamViewManager.h"

namespace zorvy {

void ShipRedNoticeManager::init() {
    registerEventListener<event::MainViewTeamRedCheck>([] { checkMainViewRedNotice(); });
}

bool ShipRedNoticeManager::getShipIsRedNotice(const std::string& sid) {
    return TankAttribute::CheckTankState(sid);
}

bool ShipRedNoticeManager::hasRedShip() {
    return std::ranges::any_of(BattleTankListData::get().GetData(), getShipIsRedNotice);
}

void ShipRedNoticeManager::checkMainViewRedNotice() {
    const bool visible = hasRedShip();
    // The event goes out for false as well, so that a lit dot can go dark; only then is
    // TeamViewManager called.
    postEvent(event::Notice_MainUI_Update{MenuNotice::team, visible});
    if (!visible) TeamViewManager::get().IsHaveNotBattleTank();
}

}  // namespace zorvy
