// Improving ships: levels, remoulds, training and skills.
#include "protocol/ship.pb.h"
#include "tables/ShipTables.h"
#include "tables/SkillTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Chance.h"
#include "tools/sandbox/features/LineUp.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Ships.h"
#include "tools/sandbox/features/Tasks.h"

namespace zorvy::sandbox {
namespace {

// ShortOfShips and ShortOfVip are the same number. They do not clash, because transform returns
// the one and not the other, so the request tells which is meant.
enum class Work { Done, NoSuchShip, NotAllowed, ShortOfCost, ShortOfVip, ShortOfShips = ShortOfVip };

// Both are levels of the player, not of the ship.
constexpr int kTrainingLevel = 15;
constexpr int kAdvanceLevel = 60;

const TankDataTemplate& rowOf(const pb::TankData& ship) {
    return TankDataTemplate::findOrBlank(ship.tankid());
}

// The common step of upgrade and upgradeLine. A ship may reach the player's level but not pass it,
// and that cap also brings the loops of both callers to an end.
Work raiseLevel(pb::TankData& ship) {
    const TankUpgradeTemplate* step = TankUpgradeTemplate::find(ship.level() + 1);
    if (!step || ship.level() >= player().level()) return Work::NotAllowed;
    if (!pay(gold(step->goldFor(rowOf(ship).quality)))) return Work::ShortOfCost;
    ship.set_level(step->level);
    return Work::Done;
}

Work upgrade(const pb::DceUpgradeTank& request, pb::DseUpgradeTank&) {
    pb::TankData* ship = findById(ships(), request.id());
    if (!ship) return Work::NoSuchShip;
    // Raising one level is open to anyone; raising as far as possible is a VIP right.
    if (request.all() && !vipRow().autoShipUp) return Work::ShortOfVip;
    // The first step decides the answer. If gold runs out after three levels, the request still
    // counts as Done.
    const Work first = raiseLevel(*ship);
    while (request.all() && raiseLevel(*ship) == Work::Done) continue;
    return first;
}

/// Level by level round the battle line, so that scarce gold is shared out.
Work upgradeLine(const pb::DceUpgradeAllByType&, pb::DseUpgradeAllByType&) {
    if (!vipRow().autoShipUp) return Work::ShortOfVip;
    Work outcome = Work::NotAllowed;
    // The exchange reads the flag and clears it for the coming round. Another round follows only
    // if some ship rose in the last one.
    for (bool raised = true; std::exchange(raised, false);) {
        for (const pb::BattleTankData& position : battleLine()) {
            pb::TankData* ship = findById(ships(), position.tankid());
            // A position without a ship counts as NotAllowed, so it neither stops the round nor
            // hides a shortage elsewhere.
            const Work step = ship ? raiseLevel(*ship) : Work::NotAllowed;
            raised |= step == Work::Done;
            // One raise anywhere makes the answer Done, and it stays so. Without a raise, a
            // shortage of gold outweighs NotAllowed, which remains when every ship is at its
            // limit.
            if (outcome != Work::Done && step != Work::NotAllowed) outcome = step;
        }
    }
    return outcome;
}

// Accepts a ship as material if it is of level 1, unlocked, not deployed and still has the skills
// of its row, so that ships with raised levels or skills are not used up.
bool isMaterial(const pb::TankData& ship, int kind) {
    const TankDataTemplate& row = rowOf(ship);
    return row.id == kind && ship.level() == 1 && !ship.lock() && !isDeployed(ship.id()) &&
           ship.skillid() == row.normalSkill && ship.rageskillid() == row.rageSkill &&
           ship.passiveskillid() == row.passiveSkill;
}

/// Moves the ship to its next row. An advance is the step that raises its quality.
Work transform(const std::string& shipId, bool advance) {
    pb::TankData* ship = findById(ships(), shipId);
    if (!ship) return Work::NoSuchShip;
    const TankDataTemplate& row = rowOf(*ship);
    const TankDataTemplate* next = TankDataTemplate::find(row.id + 1);
    // The next form has the id that follows. The request must fit the step: a remould is refused
    // where the quality rises, an advance where it does not.
    if (!next || advance != (next->quality > row.quality)) return Work::NotAllowed;
    if (advance && player().level() < kAdvanceLevel) return Work::NotAllowed;

    std::vector<std::string> material;
    for (const pb::TankData& other : ships()) {
        // Takes the first fitting ships in list order and stops when there are enough. A row that
        // needs none stops at once with an empty list.
        if (std::ssize(material) == row.transformTankCount) break;
        if (other.id() != shipId && isMaterial(other, row.transformTankId)) material.push_back(other.id());
    }
    // Counted before payment, so that missing material does not cost gold or parts.
    if (std::ssize(material) < row.transformTankCount) return Work::ShortOfShips;
    if (!payAll(advance ? Rewards{kAdvanceParts, kAdvanceItem} : Rewards{gold(row.transformGold)}))
        return Work::ShortOfCost;
    // The ship is changed before the material is erased, so its pointer is not used once the list
    // has shrunk. The material is held by id for the same reason.
    ship->set_tankid(next->id);
    for (const std::string& id : material) eraseById(ships(), id);
    return Work::Done;
}

/// Below the kind's `floor` a training can only gain.
int trained(int value, int times, int floor, int cap, const std::vector<int>& changes,
            const std::vector<int>& weights) {
    for (int time = 0; time < times; ++time) {
        const int change = drawWeighted(changes, weights);
        // With a floor of 20, a value of 18 and a draw of -5 the result is 23; another -5 then
        // takes it back to 18. Below the floor a draw of 0 still adds 1.
        value += value < floor ? std::max(std::abs(change), 1) : change;
    }
    // The limits apply after the last draw, so a value may pass the cap on the way and come back
    // under it.
    return std::clamp(value, 0, cap);
}

Work train(const pb::DceTrain& request, pb::DseTrain&) {
    pb::TankData* ship = findById(ships(), request.tankid());
    if (!ship) return Work::NoSuchShip;
    const TrainDataTemplate* kind = TrainDataTemplate::find(request.type());
    // Training by ten needs the VIP right as well as the player's level.
    if (!kind || player().level() < kTrainingLevel || (request.ten() && !vipRow().autoTrainTen))
        return Work::NotAllowed;
    const int times = request.ten() ? 10 : 1;
    // Ten trainings cost ten times as much and are paid at once, so the request goes through in
    // full or not at all.
    const int price = kind->costCredit * times;
    if (!payAll({item(kind->costItem, kind->costItemCount * times),
                 kind->costType == TrainCurrency::Diamond ? diamonds(price) : gold(price)})) {
        return Work::ShortOfCost;
    }
    pb::TrainData& state = *ship->mutable_train();
    const int level = ship->level();
    // Results go into the `last` fields and wait for decideTraining. The draws start from the
    // accepted values, so training again replaces a waiting result instead of building on it. The
    // cap grows with the ship: a limit of 20 per level makes 600 at level 30.
    state.set_lasthp(trained(state.hp(), times, kind->hpMin, kind->hpLmt * level, kind->hpRange, kind->hpRandom));
    state.set_lastattack(
        trained(state.attack(), times, kind->atkMin, kind->atkLmt * level, kind->atkRange, kind->atkRandom));
    state.set_lastfiredef(trained(state.firedef(), times, kind->fireDefMin, kind->fireDefLmt * level,
                                  kind->fireDefRange, kind->fireDefRandom));
    state.set_lastexpldef(trained(state.expldef(), times, kind->explosionDefMin, kind->explosionDefLmt * level,
                                  kind->explosionDefRange, kind->explosionDefRandom));
    // Counted whether or not the result is accepted later, because the items are spent either way.
    // Dismantling the ship refunds this count.
    state.set_usepropcount(state.usepropcount() + kind->costItemCount * times);
    countMission(DailyMission::TankTrain, times);
    return Work::Done;
}

/// While no result waits, its four fields are absent.
void decideTraining(const pb::DceSaveTrain& request) {
    pb::TankData* ship = findById(ships(), request.tankid());
    // train sets the four fields together, so one of them stands for all. Presence is tested and
    // not the value, since 0 is a possible result.
    if (!ship || !ship->train().has_lasthp()) return;
    pb::TrainData& state = *ship->mutable_train();
    if (request.save()) {
        state.set_hp(state.lasthp());
        state.set_attack(state.lastattack());
        state.set_firedef(state.lastfiredef());
        state.set_expldef(state.lastexpldef());
    }
    // Accepted or rejected, the result is cleared, and a repeated request then finds nothing
    // waiting.
    state.clear_lasthp();
    state.clear_lastattack();
    state.clear_lastfiredef();
    state.clear_lastexpldef();
}

/// One of a ship's three skills, apart from the fields that hold it.
struct Study {
    int skillId = 0;
    int proficiency = 0;
    int booksSpent = 0;
};

// Pays for one round of study, draws the gain in proficiency and moves to the next skill when the
// measure is full. It changes the Study alone; upgradeSkill writes that back to the ship.
Work studyOnce(Study& study) {
    const SkillDataTemplate& skill = SkillDataTemplate::findOrBlank(study.skillId);
    // A skill with no row above it is at its top, which has to be known before books are taken.
    if (!SkillDataTemplate::find(skill.upLevel)) return Work::NotAllowed;
    if (!pay(item(skill.upgradeCostItem, skill.upgradeCostCount))) return Work::ShortOfCost;
    std::vector<int> gains;
    std::vector<int> weights;
    for (const SkillProfDataTemplate& row : SkillProfDataTemplate::all()) {
        gains.push_back(row.num);
        weights.push_back(row.weight);
    }
    study.booksSpent += skill.upgradeCostCount;
    study.proficiency += drawWeighted(gains, weights) * skill.upgradeCostCount;
    // The surplus carries over. At 90 of 100, a draw of 10 on 2 books gives 110, so the next skill
    // starts with 10. The books spent are kept across the change, because dismantling refunds
    // their total.
    if (study.proficiency >= skill.profMax)
        study = {skill.upLevel, study.proficiency - skill.profMax, study.booksSpent};
    return Work::Done;
}

/// The automatic upgrade goes on until the skill has risen one level.
Work upgradeSkill(const pb::DceUpgradeSkill& request, pb::DseUpgradeSkill&) {
    pb::TankData* ship = findById(ships(), request.tankid());
    if (!ship) return Work::NoSuchShip;
    pb::SkillData& state = *ship->mutable_skill();
    // Copies the three skills into one shape, so that the same code can work on whichever the
    // request names.
    std::array<Study, 3> studies{{{ship->skillid(), state.skillprof(), state.skillusepropcnt()},
                                  {ship->rageskillid(), state.rageskillprof(), state.rageskillusepropcnt()},
                                  {ship->passiveskillid(), state.passiveskillprof(), state.passiveskillusepropcnt()}}};
    const auto study = std::ranges::find(studies, request.skillid(), &Study::skillId);
    if (study == studies.end()) return Work::NotAllowed;
    // A refusal leaves the Study as it was, so returning without writing back loses nothing.
    if (const Work first = studyOnce(*study); first != Work::Done) return first;
    while (request.isauto() && study->skillId == request.skillid() && studyOnce(*study) == Work::Done) continue;

    const auto& [normal, rage, passive] = studies;
    // Writes back all three, though one has changed; the others receive the values they had.
    ship->set_skillid(normal.skillId);
    state.set_skillprof(normal.proficiency);
    state.set_skillusepropcnt(normal.booksSpent);
    ship->set_rageskillid(rage.skillId);
    state.set_rageskillprof(rage.proficiency);
    state.set_rageskillusepropcnt(rage.booksSpent);
    ship->set_passiveskillid(passive.skillId);
    state.set_passiveskillprof(passive.proficiency);
    state.set_passiveskillusepropcnt(passive.booksSpent);
    return Work::Done;
}

}  // namespace

void installShipyard() {
    handle(upgrade);
    handle(upgradeLine);
    // Remoulds and advances share transform, and the flag tells it which of the two steps is
    // allowed.
    handle([](const pb::DceRemouldTank& request, pb::DseRemouldTank&) { return transform(request.id(), false); });
    handle([](const pb::DceAdvanceTank& request, pb::DseAdvanceTank&) { return transform(request.id(), true); });
    handle(train);
    handle(decideTraining);
    handle(upgradeSkill);
}

}  // namespace zorvy::sandbox
