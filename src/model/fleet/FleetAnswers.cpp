/*
 * Answers the player models' questions by reading the fleet and gear models at the moment of the
 * call, keeping no state of its own. Unique ids are resolved to owned items and then to table
 * rows, and what cannot be resolved becomes 0, an empty optional or a skipped element.
 */
#include "model/fleet/FleetAnswers.h"

#include <algorithm>
#include <memory>

#include "model/fleet/BattleTankListData.h"
#include "model/fleet/IllustratedData.h"
#include "model/fleet/TalentData.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/CaptainData.h"
#include "model/gear/MedalData.h"
#include "model/gear/MedalRules.h"
#include "model/gear/PartsAttribute.h"
#include "model/gear/PartsData.h"
#include "tables/CaptainTables.h"

namespace zorvy {
namespace {

// Needs both the owned ship and its table row: the level comes from the former, quality and
// transform level from the latter. Skill ids are written in the order of kSkillSlots, so skillIds
// must have room for as many elements.
std::optional<TeamSlot::Ship> describeShip(const std::string& sid) {
    const pb::TankData* tank = TankInfo::get().getTankByID(sid);
    const auto* row = tank ? TankDataTemplate::find(tank->tankid()) : nullptr;
    if (!row) return std::nullopt;
    TeamSlot::Ship ship{.quality = row->quality, .level = tank->level(), .transformLevel = row->transformLevel};
    std::ranges::transform(TankAttribute::kSkillSlots, ship.skillIds.begin(),
                           [tank](SkillSlot slot) { return TankAttribute::getSkillId(*tank, slot); });
    return ship;
}

// A commander that is not found leaves captainQuality at its default.
TeamSlot describePosition(const pb::BattleTankData& entry) {
    TeamSlot slot{.ship = describeShip(entry.tankid())};
    if (const pb::CaptainData* captain = CaptainData::get().getCaptainByCaptainSID(entry.captionid())) {
        if (const auto* row = CaptainDataTemplate::find(captain->captainid())) slot.captainQuality = row->quality;
    }
    // Unknown parts are left out, so an index in partQualities need not match one in partslist.
    // The medals below are treated the same way.
    for (const std::string& sid : entry.partslist()) {
        if (const PartsTemplate* part = PartsAttribute::getPartCfgByID(sid))
            slot.partQualities.push_back(part->quality);
    }
    for (const std::string& sid : entry.medallist()) {
        if (const pb::MedalData* medal = MedalData::get().GetDataByID(sid)) {
            slot.medalQualities.push_back(MedalRules::getQuality(*medal));
        }
    }
    return slot;
}

}  // namespace

// Registers the object under its interface in the current Run, so a new Run needs its own call.
void FleetAnswers::install() {
    Run::current().provide<FleetLink>(std::make_unique<FleetAnswers>());
}

// Returns 0 for a ship that is not owned, and partTemplateId does likewise for parts.
int FleetAnswers::tankTemplateId(const std::string& uniqueId) const {
    const pb::TankData* tank = TankInfo::get().getTankByID(uniqueId);
    return tank ? tank->tankid() : 0;
}

int FleetAnswers::partTemplateId(const std::string& uniqueId) const {
    const pb::PartsData* part = PartsData::get().getPartByID(uniqueId);
    return part ? part->partsid() : 0;
}

// Gives one slot for each position in line order. An empty position still gets a slot, so the
// result's size is not the number of ships.
std::vector<TeamSlot> FleetAnswers::battleTeam() const {
    std::vector<TeamSlot> team;
    std::ranges::transform(BattleTankListData::get().getBatTankList(), std::back_inserter(team), describePosition);
    return team;
}

// This count and the two after it come from the codex model, not from the ships, medals and
// commanders now owned.
int FleetAnswers::unlockedTankCount() const {
    return IllustratedData::get().GetTankUnLockNum();
}

int FleetAnswers::unlockedMedalCount() const {
    return IllustratedData::get().GetMedalUnLockNum();
}

int FleetAnswers::unlockedCaptainCount() const {
    return IllustratedData::get().GetCaptianUnLockNum();
}

int FleetAnswers::countOfTalentMaxLevel() const {
    return TalentData::get().getCountOfTalentMaxLevel();
}

int FleetAnswers::recruitType() const {
    return static_cast<int>(CaptainData::get().getRecruitType());
}

}  // namespace zorvy
