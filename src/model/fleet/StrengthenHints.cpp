/*
 * Finds the next improvement for the ships or parts of team 1 and opens the screen for it. Each
 * kind of improvement gets its own pass over the whole team, so the kind outranks the slot: a
 * later ship below the player's level is suggested before an earlier ship's unfinished skill. The
 * get functions only choose a hint, and the seek functions turn it into a route.
 */
#include "model/fleet/StrengthenHints.h"

#include <vector>

#include "model/fleet/BattleTankListData.h"
#include "model/fleet/FormationData.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/PartsAttribute.h"
#include "model/gear/PartsData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "routes/FleetRoutes.h"
#include "routes/HelperRoutes.h"
#include "routes/Router.h"
#include "tables/PartsTables.h"

namespace zorvy::StrengthenHints {
namespace {

/// Weapon and armour before radar and engine.
constexpr int kPartSlotOrder[] = {0, 2, 1, 3};

/// The owned ships of team 1, in slot order.
std::vector<const pb::TankData*> teamShips() {
    std::vector<const pb::TankData*> ships;
    if (const FormationData::Team* team = FormationData::get().GetData()) {
        for (const std::string& sid : *team) {
            // Slots whose id yields no ship are dropped, so a position in the result is not a slot
            // number.
            if (const pb::TankData* tank = TankInfo::get().getTankByID(sid)) ships.push_back(tank);
        }
    }
    return ships;
}

std::vector<const pb::PartsData*> teamParts() {
    std::vector<const pb::PartsData*> parts;
    for (const pb::TankData* tank : teamShips()) {
        const auto& fitted = BattleTankListData::get().GetTankByID(tank->id()).partslist();
        for (const int slot : kPartSlotOrder) {
            // The list of fitted parts can be shorter than four, so the size test must come before
            // the access. With two entries, slots 0 and 1 are read, and 2 and 3 are passed over.
            if (slot >= fitted.size() || !isPresentId(fitted[slot])) continue;
            if (const pb::PartsData* part = PartsData::get().getPartByID(fitted[slot])) parts.push_back(part);
        }
    }
    return parts;
}

TankHint hintAt(const pb::TankData& tank, TankHint::Type type) {
    return {.type = type, .activeTankSid = tank.id(), .activeTankId = tank.tankid()};
}

std::optional<TankHint> skillHint(const pb::TankData& tank) {
    for (const SkillSlot slot : TankAttribute::kSkillSlots) {
        const SkillInfo skill = TankAttribute::getSkillInfoByData(tank, slot);
        // The first slot in the order of kSkillSlots that is below the maximum wins, whatever the
        // levels of the others.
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
        // A ship without a table row is passed over, as its quality is unknown.
        if (row && row->quality < Quality::Red) return hintAt(*tank, TankHint::Type::Quality);
    }
    // A filled ships list implies that the team exists and has slots, so this test has to precede
    // the dereference. Comparing ids is needed because the first ship found may stand in a later
    // slot when the first one is empty.
    const bool firstSlotFilled = !ships.empty() && ships.front()->id() == FormationData::get().GetData()->front();
    if (firstSlotFilled) return hintAt(*ships.front(), TankHint::Type::Training);
    return std::nullopt;
}

std::optional<PartsHint> getPartsStrengthenMethod() {
    const std::vector<const pb::PartsData*> parts = teamParts();
    if (parts.empty()) return std::nullopt;
    // Widening before the multiplication keeps the product from overflowing an int.
    const std::int64_t levelCap = std::int64_t{PlayerData::get().level} * kPartLevelsPerPlayerLevel;
    for (const pb::PartsData* part : parts) {
        if (part->upgradelevel() < levelCap) return PartsHint{PartsHint::Type::Upgrade, part->id()};
    }
    for (const pb::PartsData* part : parts) {
        if (part->remouldlevel() < PartsAttribute::kMaxRemouldLevel)
            return PartsHint{PartsHint::Type::Remould, part->id()};
    }
    // Parts are fitted but all have reached both limits, so this hint carries no part id; having
    // no parts at all gives no hint instead.
    return PartsHint{PartsHint::Type::PartsScreen};
}

void seekToTankStrengthen() {
    const std::optional<TankHint> hint = getTankStrengthenMethod();
    // This happens when team 1 has no ships, or when nothing is left to raise and its first slot
    // is empty.
    if (!hint) return open(route::TankTrain{.sid = BattleTankListData::get().GetTankIDByPos(0)});
    switch (hint->type) {
        case TankHint::Type::Level: return open(route::TankUpgrade{.sid = hint->activeTankSid});
        case TankHint::Type::Skill: return open(route::TankSkill{.sid = hint->activeTankSid});
        case TankHint::Type::Quality: return open(route::TankRemould{.sid = hint->activeTankSid});
        case TankHint::Type::Training: return open(route::TankTrain{.sid = hint->activeTankSid});
    }
}

void seekToPartsStrengthen() {
    const std::optional<PartsHint> hint = getPartsStrengthenMethod();
    if (!hint || hint->type == PartsHint::Type::PartsScreen) return open(route::Parts{});
    using Tab = route::PartsInfo::Tab;
    // Only Upgrade and Remould get this far, so a two-way choice covers them.
    open(route::PartsInfo{.tab = hint->type == PartsHint::Type::Upgrade ? Tab::Upgrade : Tab::Remould,
                          .partSid = hint->partSid});
}

void seekToBattlePowerUp() {
    open(route::AddResource{});
}

}  // namespace zorvy::StrengthenHints
