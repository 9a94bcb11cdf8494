/*
 * Answers the team screen's look-ups from either the player's own fleet or a scouted one, chosen
 * on each call by `_openType`, and gives both in the same shapes. The getters read from other
 * models and keep nothing here. Once init() has run, a level-up makes IsHaveNotBattleTank() work
 * out the team dot afresh and post it to the main menu.
 */
#include "model/fleet/TeamViewManager.h"

#include <algorithm>

#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/fleet/ShipRedNoticeManager.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TankInfo.h"

namespace zorvy {
namespace {

// The two messages are unrelated types, so each field is copied by hand; `cri` and `touch` go into
// `critical` and `tough`. A field that is not set here keeps its protobuf default.
pb::TankData asOwned(const pb::ScoutTank& scouted) {
    pb::TankData tank;
    tank.set_id(scouted.id());
    tank.set_tankid(scouted.tankid());
    tank.set_level(scouted.level());
    tank.set_skillid(scouted.skillid());
    tank.set_rageskillid(scouted.rageskillid());
    tank.set_passiveskillid(scouted.passiveskillid());
    tank.set_maxhp(scouted.maxhp());
    tank.set_attack(scouted.attack());
    tank.set_firedefence(scouted.firedefence());
    tank.set_explosiondefence(scouted.explosiondefence());
    tank.set_speed(scouted.speed());
    tank.set_hit(scouted.hit());
    tank.set_dodge(scouted.dodge());
    tank.set_critical(scouted.cri());
    tank.set_tough(scouted.touch());
    tank.set_critdmg(scouted.critdmg());
    return tank;
}

std::string idOrNone(const std::string& id) {
    return isPresentId(id) ? id : kNoId;
}

}  // namespace

void TeamViewManager::init() {
    registerEventListener<event::MainViewTeamRedCheckBegin>([] { postEvent(event::MainViewTeamRedCheck{}); });
    registerEventListener<event::UserLevelUp>([this] { IsHaveNotBattleTank(); });
}

std::optional<pb::TankData> TeamViewManager::getFormatTankInfo(const std::string& sid) const {
    if (isScouting()) {
        const pb::ScoutTank* scouted = ScoutPlayerData::get().GetTankDataByID(sid);
        return scouted ? std::optional(asOwned(*scouted)) : std::nullopt;
    }
    const pb::TankData* owned = TankInfo::get().getTankByID(sid);
    return owned ? std::optional(*owned) : std::nullopt;
}

std::array<std::string, TeamViewManager::kPartSlots> TeamViewManager::getFormatPartsInfo(const std::string& sid) const {
    std::vector<std::string> fitted;
    if (!isScouting()) {
        const auto& parts = BattleTankListData::get().GetTankByID(sid).partslist();
        fitted.assign(parts.begin(), parts.end());
    } else if (const pb::ScoutTank* scouted = ScoutPlayerData::get().GetTankDataByID(sid)) {
        for (const pb::PartsData& part : scouted->partslist().list()) fitted.push_back(part.id());
    }
    // A shorter list is padded and a longer one cut, so the transform below writes exactly
    // kPartSlots entries and cannot run past the array. Two fitted parts, or an unknown scouted
    // ship, still give four slots.
    fitted.resize(kPartSlots);

    std::array<std::string, kPartSlots> slots;
    std::ranges::transform(fitted, slots.begin(), idOrNone);
    return slots;
}

std::vector<TeamViewManager::MedalSlot> TeamViewManager::getFormatMedalInfo(const std::string& sid) const {
    std::vector<MedalSlot> slots;
    if (!isScouting()) {
        for (const std::string& medal : BattleTankListData::get().GetTankByID(sid).medallist()) {
            slots.push_back({idOrNone(medal)});
        }
    } else if (const pb::ScoutTank* scouted = ScoutPlayerData::get().GetTankDataByID(sid)) {
        // The pointer leads into the scouted record itself, so a slot must not be kept beyond that
        // record.
        for (const pb::MedalData& medal : scouted->medallist().list()) slots.push_back({idOrNone(medal.id()), &medal});
    }
    return slots;
}

bool TeamViewManager::canFillPosition() const {
    const int fielded = BattleTankListData::get().getFightTankNum();
    // The count has to lie below both limits. With 5 ships fielded, limits of 6 and 5 give false,
    // because nobody is left to send, while 6 and 6 give true.
    return fielded < TankAttribute::getBatTankSpeed().posNum && fielded < TankInfo::get().GetMaxTankCount();
}

void TeamViewManager::IsHaveNotBattleTank() const {
    const bool visible = canFillPosition() || ShipRedNoticeManager::hasRedShip();
    postEvent(event::Notice_MainUI_Update{MenuNotice::team, visible});
}

}  // namespace zorvy
