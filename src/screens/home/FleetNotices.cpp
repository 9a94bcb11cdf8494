/*
 * Works out whether a ship can be composed or a fitted part improved, and posts both answers as
 * menu notices. For the line-up it only posts a request to check. Nothing is remembered, so each
 * call looks through the fleet again.
 */
#include "screens/home/FleetNotices.h"

#include <algorithm>

#include "core/events/MenuEvents.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/PartsAttribute.h"
#include "model/player/PlayerData.h"

namespace zorvy {
namespace {

// A seasoned player nearly always has universal parts to exchange, and needs no reminder.
bool canComposeShip() {
    const auto isPossible = [](ComposeKind kind) { return TankInfo::get().GetTankCompoundInfo(kind).possible; };
    if (isPossible(ComposeKind::Exclusive)) return true;
    // From the level limit on, only an exclusive ship lights the dot; below it, a normal or
    // advanced one does too.
    return PlayerData::get().level < TankInfo::_nLimitCompound &&
           (isPossible(ComposeKind::Normal) || isPossible(ComposeKind::Advanced));
}

bool canImproveFittedPart() {
    // The search stops at the first part that qualifies, and an empty fleet gives false.
    return std::ranges::any_of(BattleTankListData::get().getBatTankList(), [](const pb::BattleTankData& position) {
        return std::ranges::any_of(position.partslist(), PartsAttribute::CheckShowPartLevel);
    });
}

}  // namespace

void announceFleetNotices() {
    postEvent(event::MainViewTeamRedCheck{});
    postEvent(event::Notice_MainUI_Update{MenuNotice::tankfactory, canComposeShip()});
    postEvent(event::Notice_MainUI_Update{MenuNotice::parts, canImproveFittedPart()});
}

}  // namespace zorvy
