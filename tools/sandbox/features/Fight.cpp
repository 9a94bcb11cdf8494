/*
 * Plays out a battle between two sides and records it action by action. fight copies both sides
 * and wraps each copy in a Fleet, whose ships point into that copy, so damage lands directly in
 * the result. Each round goes through the field places, and takeTurn lets the ship there choose a
 * skill and targets, strike, grant buffs and call up enemy reserves. Chances come from the shared
 * random source, so an added, dropped or reordered roll changes what follows. refight repeats
 * fights, weakening one side, to reach a given winner.
 */
#include "tools/sandbox/features/Fight.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/Random.h"
#include "tables/Reward.h"
#include "tables/ShipDesign.h"
#include "tables/SkillTables.h"
#include "tools/sandbox/core/OwnedLists.h"

namespace zorvy::sandbox {
namespace {

// Places below this form the front row and the rest the back row; the remainder gives the column.
// Place 5 is thus in column 1, behind place 1.
constexpr int kRowLength = 4;
constexpr int kFullRage = 5;
constexpr int kBaseCriticalDamage = 15'000;
/// The share of an attack that no defence stops.
constexpr double kLeastPiercing = 0.2;
constexpr float kDamageSpread = 0.08f;
/// However good a ship's figures, it is sometimes hit and most hits are plain.
constexpr int kHighestChance = 6000;

bool happens(int rate) {
    // A rate of 0 or less never happens and one of kRatioUnit or more always does, but a roll is
    // used up either way.
    return Random::get().integer(0, kRatioUnit - 1) < rate;
}

struct Buff {
    int id = 0;
    int turns = 0;  ///< Of its bearer.
};

struct Ship {
    bool has(BuffStatus status) const {
        return std::ranges::any_of(buffs, [status](const Buff& buff) { return getBuffEffectType(buff.id) == status; });
    }

    void gainRage(int points) {
        // RageDisabled blocks gains only; losses still go through.
        if (points < 0 || !has(BuffStatus::RageDisabled)) rage = std::clamp(rage + points, 0, kFullRage);
    }

    void receive(int buffId, int turns) {
        const BuffStatus status = getBuffEffectType(buffId);
        const int value = BuffDataTemplate::findOrBlank(buffId).buffValue;
        if (status == BuffStatus::RageAdd) gainRage(value);
        if (status == BuffStatus::RageSub) gainRage(-value);
        // A buff received again replaces the old one and restarts its turns instead of stacking.
        // Its rage effect, however, applies at every receipt.
        std::erase_if(buffs, [buffId](const Buff& buff) { return buff.id == buffId; });
        buffs.push_back({buffId, turns});
    }

    void endTurn() {
        for (Buff& buff : buffs) --buff.turns;
        std::erase_if(buffs, [](const Buff& buff) { return buff.turns == 0; });
    }

    void describe(pb::BattleUnit& unit) const {
        unit.set_id(record->id());
        unit.set_maxhp(record->maxhp());
        unit.set_hp(record->hp());
        for (const Buff& buff : buffs) {
            pb::BuffData& data = *unit.add_bufflist();
            data.set_id(buff.id);
            data.set_round(buff.turns);
        }
    }

    // Points into the side the Fleet was built on, which must outlive it; null for a place that
    // was never filled.
    pb::BattleTank* record = nullptr;
    int rage = 0;
    std::vector<Buff> buffs{};
};

/// The ships of one side by field place, and those that wait to take a sunk one's.
class Fleet {
public:
    explicit Fleet(pb::BattlePlayer& side) {
        for (int place = 0; place < side.tanklist_size(); ++place) {
            pb::BattleTank& ship = side.mutable_tanklist()->at(place);
            if (!isAfloat(ship)) continue;
            // Reserves count towards the speed too, and the sum stays as it was at the start,
            // whatever sinks later.
            speed_ += ship.speed();
            if (place < kFieldPlaces) {
                field_[place].record = &ship;
            } else {
                reserves_.push_back(&ship);
            }
        }
    }

    std::int64_t speed() const { return speed_; }
    // Looks at the field alone. That suffices after an action, because takeTurn has by then moved
    // reserves into the places of wrecks.
    bool isBeaten() {
        return shipsAt([](int) { return true; }).empty();
    }

    /// Null for an empty place and a wreck.
    Ship* at(int place) { return field_[place].record && isAfloat(*field_[place].record) ? &field_[place] : nullptr; }

    template <class Filter>
    std::vector<Ship*> shipsAt(Filter wanted) {
        std::vector<Ship*> ships;
        for (int place = 0; place < kFieldPlaces; ++place) {
            if (wanted(place) && at(place)) ships.push_back(at(place));
        }
        return ships;
    }

    std::vector<Ship*> someShips(int count) {
        std::vector<Ship*> ships = shipsAt([](int) { return true; });
        // Random ships are dropped until the count fits, so the rest keep their place order. When
        // there are no more ships than asked for, nothing is rolled.
        while (std::ssize(ships) > count) {
            ships.erase(ships.begin() + Random::get().integer(0, static_cast<int>(ships.size()) - 1));
        }
        return ships;
    }

    /// Whether any came.
    bool bringUpReserves() {
        const std::size_t waiting = reserves_.size();
        for (Ship& ship : field_) {
            // Reserves replace wrecks only; a place that was empty from the start stays empty. The
            // newcomer starts without rage or buffs.
            if (reserves_.empty() || !ship.record || isAfloat(*ship.record)) continue;
            ship = {.record = reserves_.front()};
            reserves_.erase(reserves_.begin());
        }
        return reserves_.size() < waiting;
    }

    void describe(List<pb::BattleUnit>& units) {
        for (int place = 0; place < kFieldPlaces; ++place) {
            pb::BattleUnit& unit = *units.Add();
            // Vacant places are listed with kNoId, so a unit's position in the list is its field
            // place.
            unit.set_id(kNoId);
            if (const Ship* ship = at(place)) ship->describe(unit);
        }
    }

private:
    std::array<Ship, kFieldPlaces> field_{};
    std::vector<pb::BattleTank*> reserves_;
    std::int64_t speed_ = 0;
};

/// The ships of the nearest column that has any, the front one first.
std::vector<Ship*> facingColumn(Fleet& enemy, int actorPlace) {
    for (int step = 0; step < kRowLength; ++step) {
        // Starts at the actor's own column and wraps round: from place 6 the order is 2, 3, 0, 1.
        // The result is empty only if the enemy is beaten.
        const int column = (actorPlace + step) % kRowLength;
        std::vector<Ship*> ships = enemy.shipsAt([column](int place) { return place % kRowLength == column; });
        if (!ships.empty()) return ships;
    }
    return {};
}

/// That row, or the other one when it is empty.
std::vector<Ship*> rowOf(Fleet& enemy, bool front) {
    const std::vector<Ship*> ships = enemy.shipsAt([front](int place) { return (place < kRowLength) == front; });
    return ships.empty() ? enemy.someShips(kFieldPlaces) : ships;
}

std::vector<Ship*> chooseTargets(const SkillDataTemplate& skill, Fleet& enemy, int actorPlace) {
    switch (skill.targetType) {
        case TargetPattern::All: return enemy.someShips(kFieldPlaces);
        case TargetPattern::Random: return enemy.someShips(std::max(1, skill.targetSubType));
        case TargetPattern::FrontRow: return rowOf(enemy, true);
        case TargetPattern::BackRow: return rowOf(enemy, false);
        case TargetPattern::Column: return facingColumn(enemy, actorPlace);
        // front needs at least one ship, which takeTurn ensures by leaving early when the enemy is
        // beaten.
        default: return {facingColumn(enemy, actorPlace).front()};
    }
}

/// The rage skill comes when the rage is full, and now and then before.
const SkillDataTemplate& chooseSkill(Ship& actor) {
    const SkillDataTemplate* rageSkill = SkillDataTemplate::find(actor.record->rageskillid());
    if (rageSkill && !actor.has(BuffStatus::RageUnabled) &&
        (actor.rage == kFullRage || happens(rageSkill->skillRate))) {
        actor.rage = 0;
        return *rageSkill;
    }
    actor.gainRage(1);
    return SkillDataTemplate::findOrBlank(actor.record->skillid());
}

int rollDamage(const pb::BattleTank& actor, const pb::BattleTank& target, const SkillDataTemplate& skill,
               bool critical) {
    const std::optional<ShipDesign> design = findShipDesign(actor.tankid());
    const bool pierces = design && design->atkType == AttackType::ArmourPiercing;
    const int defence = pierces ? target.firedefence() : target.explosiondefence();
    // With an attack of 1000, a defence of 700 leaves 300, but one of 900 leaves 200, not 100,
    // because of the least share.
    double damage = std::max<double>(actor.attack() - defence, actor.attack() * kLeastPiercing);
    damage *= static_cast<double>(skill.damage) / kRatioUnit * Random::get().real(1 - kDamageSpread, 1 + kDamageSpread);
    if (critical) damage *= static_cast<double>(std::max(actor.critdmg(), kBaseCriticalDamage)) / kRatioUnit;
    // A hit takes at least 1 point and never more than the target has left, so hit points cannot
    // fall below 0. The target must be afloat for these bounds to hold.
    return static_cast<int>(std::clamp<double>(damage, 1, target.hp()));
}

void grantBuffs(const SkillDataTemplate& skill, EffectReceiver receiver, const std::vector<Ship*>& ships) {
    const EffectDataTemplate* effect = EffectDataTemplate::find(skill.effect);
    // The effect's lists run in parallel, one entry per buff, and each ship gets its own roll for
    // each buff.
    for (std::size_t i = 0; effect && i < effect->buff.size(); ++i) {
        if (effect->buffTarget.at(i) != receiver) continue;
        for (Ship* ship : ships) {
            if (happens(effect->buffRate.at(i))) ship->receive(effect->buff[i], effect->buffTime.at(i));
        }
    }
}

void strike(const Ship& actor, Ship& target, const SkillDataTemplate& skill, pb::BattleUnit& report) {
    const pb::BattleTank& from = *actor.record;
    pb::BattleTank& to = *target.record;
    // A dodge of 9000 against a hit of 1000 would give 8000 and is cut to 6000; a hit above the
    // dodge never misses. After a miss, the target is still described, with no damage set.
    if (!happens(std::min(to.dodge() - from.hit(), kHighestChance))) {
        report.set_hit(true);
        report.set_cri(happens(std::min(from.cri() + skill.cri - to.tough(), kHighestChance)));
        report.set_damage(rollDamage(from, to, skill, report.cri()));
        to.set_hp(to.hp() - report.damage());
        target.gainRage(1);
        grantBuffs(skill, EffectReceiver::Enemies, {&target});
        // Comes after the buffs are granted, so that a ship sunk by this hit is reported without
        // any.
        if (!isAfloat(to)) target.buffs.clear();
    }
    target.describe(report);
}

void takeTurn(Fleet& own, int place, Fleet& enemy, pb::BattleRound& round) {
    Ship* actor = own.at(place);
    if (!actor || enemy.isBeaten()) return;
    // A disabled ship still counts down its buffs; otherwise the one that disables it would never
    // run out.
    if (actor->has(BuffStatus::TankDisabled)) return actor->endTurn();

    const SkillDataTemplate& skill = chooseSkill(*actor);
    pb::BattleAction& action = *round.add_actionlist();
    action.set_tankid(actor->record->id());
    action.set_skillid(skill.id);
    for (Ship* target : chooseTargets(skill, enemy, place)) strike(*actor, *target, skill, *action.add_targetlist());
    // The turn ends before the skill's own buffs arrive, so they are not shortened at once: a buff
    // of 2 turns granted here covers the ship's next two turns.
    actor->endTurn();
    grantBuffs(skill, EffectReceiver::Self, {actor});
    // The friends are drawn from the whole field, the actor included, and the draw takes place
    // even if the skill grants nothing.
    grantBuffs(skill, EffectReceiver::OneFriend, own.someShips(1));
    grantBuffs(skill, EffectReceiver::TwoFriends, own.someShips(2));
    actor->describe(*action.mutable_actiontank());

    // The client announces reserves for every action that has this list.
    if (enemy.bringUpReserves()) enemy.describe(*action.mutable_enemylist());
}

int countAfloat(const pb::BattlePlayer& side) {
    return static_cast<int>(std::ranges::count_if(side.tanklist(), isAfloat));
}

std::int64_t totalHp(const pb::BattlePlayer& side) {
    std::int64_t total = 0;
    for (const pb::BattleTank& ship : side.tanklist()) total += ship.hp();
    return total;
}

}  // namespace

bool isAfloat(const pb::BattleTank& ship) {
    return ship.id() != kNoId && ship.hp() > 0;
}

Fight fight(const pb::BattlePlayer& attacker, const pb::BattlePlayer& defender, FightRules rules) {
    Fight result{.attacker = attacker, .defender = defender};
    Fleet attacking(result.attacker);
    Fleet defending(result.defender);
    // At equal speed the defender begins, unless the rules put the attacker first.
    const bool attackerFirst = rules.attackerFirst || attacking.speed() > defending.speed();
    Fleet& first = attackerFirst ? attacking : defending;
    Fleet& second = attackerFirst ? defending : attacking;

    for (int number = 1; number <= rules.rounds && !first.isBeaten() && !second.isBeaten(); ++number) {
        pb::BattleRound round;
        round.set_roundid(number);
        for (int place = 0; place < kFieldPlaces; ++place) {
            // The sides alternate place by place, so a ship sunk before its turn loses it. A
            // reserve that takes its place can still act in the same round.
            takeTurn(first, place, second, round);
            takeTurn(second, place, first, round);
        }
        if (round.actionlist_size() > 0) *result.info.add_roundlist() = std::move(round);
    }

    // Running out of rounds with both sides afloat is no victory for the attacker.
    result.won = defending.isBeaten() && !attacking.isBeaten();
    result.shipsLost = countAfloat(attacker) - countAfloat(result.attacker);
    result.damageDealt = totalHp(defender) - totalHp(result.defender);
    // No loss earns kMostStars, one or two lost ships earn 2 and more earn 1. Lost reserves count
    // as well.
    if (result.won) result.star = result.shipsLost == 0 ? kMostStars : result.shipsLost <= 2 ? 2 : 1;
    return result;
}

Fight refight(pb::BattlePlayer& attacker, pb::BattlePlayer& defender, bool attackerWon, FightRules rules) {
    constexpr int kMostTries = 24;
    Fight outcome = fight(attacker, defender, rules);
    for (int tries = 0; outcome.won != attackerWon && tries < kMostTries; ++tries) {
        // The side meant to lose has its maximum halved before each new try, from 1000 to 500 to
        // 250, never below 1. These changes stay in the caller's sides, so they match the fight
        // returned. After the last try the outcome is returned even if the wrong side won.
        for (pb::BattleTank& ship : *(attackerWon ? defender : attacker).mutable_tanklist()) {
            if (ship.id() == kNoId) continue;
            ship.set_maxhp(std::max(ship.maxhp() / 2, 1));
            ship.set_hp(ship.maxhp());
        }
        outcome = fight(attacker, defender, rules);
    }
    return outcome;
}

}  // namespace zorvy::sandbox
