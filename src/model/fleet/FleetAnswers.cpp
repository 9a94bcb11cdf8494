#include "model/fleet/FleetAnswers.h"

#include <algorithm>
#include <memory>

#include "model/fleet/BattleTankListData.h"
#include "model/fleet/IllustratedData.h"
#include "model/fleet/TalentData.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TankInfo.h"

namespace zorvy {
namespace {

std::optional<TeamSlot::Ship> describeShip(const std::string& sid) {
    const pb::TankData* tank = TankInfo::get().getTankByID(sid);
    const auto* row = tank ? TankDataTemplate::find(tank->tankid()) : nullptr;
    if (!row) return std::nullopt;
    TeamSlot::Ship ship{.quality = row->quality, .level = tank->level(), .transformLevel = row->transformLevel};
    std::ranges::transform(TankAttribute::kSkillSlots, ship.skillIds.begin(),
                           [tank](SkillSlot slot) { return TankAttribute::getSkillId(*tank, slot); });
    return ship;
}

TeamSlot describePosition(const pb::BattleTankData& entry) {
    TeamSlot slot{.ship = describeShip(entry.tankid())};
    return slot;
}

}  // namespace

void FleetAnswers::install() {
    Run::current().provide<FleetLink>(std::make_unique<FleetAnswers>());
}

int FleetAnswers::tankTemplateId(const std::string& uniqueId) const {
    const pb::TankData* tank = TankInfo::get().getTankByID(uniqueId);
    return tank ? tank->tankid() : 0;
}

std::vector<TeamSlot> FleetAnswers::battleTeam() const {
    std::vector<TeamSlot> team;
    std::ranges::transform(BattleTankListData::get().getBatTankList(), std::back_inserter(team), describePosition);
    return team;
}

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

}  // namespace zorvy
