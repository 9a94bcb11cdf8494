#include "model/fleet/StrengthenHints.h"

#include <vector>

#include "model/fleet/BattleTankListData.h"
#include "model/fleet/FormationData.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TankInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "routes/FleetRoutes.h"
#include "routes/HelperRoutes.h"
#include "routes/Router.h"

namespace zorvy::StrengthenHints {
namespace {

/// The owned ships of team 1, in slot order.
std::vector<const pb::TankData*> teamShips() {
    std::vector<const pb::TankData*> ships;
    if (const FormationData::Team* team = FormationData::get().GetData()) {
        for (const std::string& sid : *team) {
            if (const pb::TankData* tank = TankInfo::get().getTankByID(sid)) ships.push_back(tank);
        }
    }
    return ships;
}

TankHint hintAt(const pb::TankData& tank, TankHint::Type type) {
    return {.type = type, .activeTankSid = tank.id(), .activeTankId = tank.tankid()};
}

std::optional<TankHint> skillHint(const pb::TankData& tank) {
    for (const SkillSlot slot : TankAttribute::kSkillSlots) {
        const SkillInfo skill = TankAttribute::getSkillInfoByData(tank, slot);
        if (skill.sklv < PropertyKey::TankSilllMax) {
            return TankHint{TankHint::Type::Skill, tank.id(), tank.tankid(), slot, skill.skid};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<TankHint> getTankStrengthenMethod() {
    const std::vector<const pb::TankData*> ships = teamShips();
    for (const pb::TankData* tank : ships) {
        if (tank->level() < PlayerData::get().level) return hintAt(*tank, TankHint::Type::Level);
    }
    for (const pb::TankData* tank : ships) {
        if (auto hint = skillHint(*tank)) return hint;
    }
    for (const pb::TankData* tank : ships) {
        const auto* row = TankDataTemplate::find(tank->tankid());
        if (row && row->quality < Quality::Red) return hintAt(*tank, TankHint::Type::Quality);
    }
    const bool firstSlotFilled = !ships.empty() && ships.front()->id() == FormationData::get().GetData()->front();
    if (firstSlotFilled) return hintAt(*ships.front(), TankHint::Type::Training);
    return std::nullopt;
}

void seekToTankStrengthen() {
    const std::optional<TankHint> hint = getTankStrengthenMethod();
    if (!hint) return open(route::TankTrain{.sid = BattleTankListData::get().GetTankIDByPos(0)});
    switch (hint->type) {
        case TankHint::Type::Level: return open(route::TankUpgrade{.sid = hint->activeTankSid});
        case TankHint::Type::Skill: return open(route::TankSkill{.sid = hint->activeTankSid});
        case TankHint::Type::Quality: return open(route::TankRemould{.sid = hint->activeTankSid});
        case TankHint::Type::Training: return open(route::TankTrain{.sid = hint->activeTankSid});
    }
}

void seekToBattlePowerUp() {
    open(route::AddResource{});
}

}  // namespace zorvy::StrengthenHints
