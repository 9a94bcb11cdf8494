/*
 * Adds up what parts, medals, crews and a commander give into sums by attribute id, then works out
 * a ship's attributes and one figure for its power. The path is gearBonuses(),
 * computeAttributes(), powerOf(); the caller links them, as no state is kept here. powerOf() reads
 * the attributes stored in the ship, so it must run after computeAttributes(), and again after
 * each change. Gear ids that the player's lists don't hold are skipped.
 */
#include "tools/sandbox/features/Attributes.h"

#include "protocol/formation.pb.h"
#include "tables/AttributeIds.h"
#include "tables/CaptainTables.h"
#include "tables/CrewTables.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "tables/ShipTables.h"
#include "tools/sandbox/features/Captains.h"
#include "tools/sandbox/features/Crews.h"
#include "tools/sandbox/features/Medals.h"
#include "tools/sandbox/features/Parts.h"
#include "tools/sandbox/features/Ships.h"

namespace zorvy::sandbox {
namespace {

// The starting value in computeAttributes(), to which the gear's amount is added.
constexpr int kBaseCriticalDamage = 15'000;

/// The rows of PowerDataTemplate.
enum class PowerWeight {
    Attack = 1,
    // Entries without a number count on from the one before: ExplosionDefence is 4, Life 5, Speed
    // 6. An entry put in between would shift the rows that those after it read.
    FireDefence = 3,
    ExplosionDefence,
    Life,
    Speed,
    NormalSkill = 12,
    RageSkill,
    PassiveSkill
};

double weigh(PowerWeight weight, int value) {
    return PowerDataTemplate::findOrBlank(static_cast<int>(weight)).power * value;
}

/// Growth is given in tenths of a point a level.
double grown(int base, int growth, int level) {
    // Level 1 gives the bare base. A base of 100 with growth 25 gives 125 at level 11; dividing by
    // 10.0 keeps the tenths.
    return base + growth * (level - 1) / 10.0;
}

/// The entry of a list that starts at step 1; 0 at step 0.
int atStep(const std::vector<int>& values, int step) {
    // Steps past the end take the last entry: of {5, 9, 14}, step 2 gives 9 and step 7 gives 14.
    // The test for steps below 1 also keeps the unsigned conversion from wrapping.
    return step < 1 || values.empty() ? 0 : values[std::min<std::size_t>(step, values.size()) - 1];
}

// Both values are added to the map, so a part whose two types are the same attribute counts twice
// there, and several parts add up. Level 1 gives basicValue alone.
void countPart(Bonuses& bonuses, const pb::PartsData& part) {
    const PartsTemplate& row = PartsTemplate::findOrBlank(part.partsid());
    bonuses[row.upgradeType] += row.basicValue + row.upgradeValue * (part.upgradelevel() - 1);
    bonuses[row.remouldType] += atStep(row.remouldValue, part.remouldlevel());
}

void countMedal(Bonuses& bonuses, const pb::MedalData& medal) {
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(medal.medalid());
    // Multiplied by the full level, unlike a part's: there is no base value, and level 1 gives one
    // buffValue.
    bonuses[row.buff] += row.buffValue * medal.level();
    bonuses[row.remouldType] += atStep(row.remouldValue, medal.remouldlevel());
}

// Adds both kinds of attack; computeAttributes() later reads the one that the ship uses.
void countCaptain(Bonuses& bonuses, const pb::CaptainData& captain) {
    const CaptainDataTemplate& row = CaptainDataTemplate::findOrBlank(captain.captainid());
    bonuses[BUFF_MAXHPADD] += grown(row.basicHp, row.upgradeAddHp, captain.level());
    bonuses[BUFF_FIREATKADD] += grown(row.basicFireAttack, row.upgradeAddFireAttack, captain.level());
    bonuses[BUFF_EXPLATKADD] += grown(row.basicExplosionAttack, row.upgradeAddExplosionAttack, captain.level());
    bonuses[BUFF_FIREDEFADD] += grown(row.basicFireDefen, row.upgradeAddFireDefen, captain.level());
    bonuses[BUFF_EXPLDEFADD] += grown(row.basicExpDefen, row.upgradeAddExpDefen, captain.level());
}

void countCrew(Bonuses& bonuses, const pb::CrewData& crew) {
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(crew.crewid());
    bonuses[row.upgradeType] += row.basicValue + row.upgradeValue * (crew.level() - 1);
    // The military level is the crew's step in the remould list.
    bonuses[row.remouldType] += atStep(row.remouldValue, crew.militarylevel());
}

// An attribute without an entry counts as 0. The map is const, so operator[], which would insert
// one, can't be used.
double bonus(const Bonuses& bonuses, int attribute) {
    const auto found = bonuses.find(attribute);
    return found == bonuses.end() ? 0 : found->second;
}

/// The id of an attribute's share follows that of its amount.
int raised(double base, const Bonuses& bonuses, AttributeId amount) {
    // The amount is added first and the share then raises the sum: base 1000, amount 200 and a
    // share of a tenth of kRatioUnit give 1320. The cast drops the fraction.
    return static_cast<int>((base + bonus(bonuses, amount)) * (1 + bonus(bonuses, amount + 1) / kRatioUnit));
}

}  // namespace

Bonuses gearBonuses(const pb::BattleTankData& position) {
    Bonuses bonuses;
    for (const std::string& id : position.partslist()) {
        if (const pb::PartsData* part = findById(parts(), id)) countPart(bonuses, *part);
    }
    for (const std::string& id : position.medallist()) {
        if (const pb::MedalData* medal = findById(medals(), id)) countMedal(bonuses, *medal);
    }
    for (const std::string& id : position.crewlist()) {
        if (const pb::CrewData* crew = findById(crews(), id)) countCrew(bonuses, *crew);
    }
    if (const pb::CaptainData* captain = findById(captains(), position.captionid())) countCaptain(bonuses, *captain);
    return bonuses;
}

// Works from the table row, level and training, not from the attributes already in the ship, so
// calling it again doesn't pile up bonuses.
void computeAttributes(pb::TankData& ship, const Bonuses& bonuses) {
    const TankDataTemplate& row = TankDataTemplate::findOrBlank(ship.tankid());
    const pb::TrainData& train = ship.train();
    const int level = ship.level();
    // A ship has a single attack value, of fire if its row has any, or else of explosion. The
    // bonus id below must follow the same choice, or the wrong kind of attack bonus would be
    // counted.
    const bool pierces = row.fire > 0;
    const double attack =
        pierces ? grown(row.fire, row.fireRate, level) : grown(row.explosion, row.explosionRate, level);

    ship.set_name(row.name);
    // Training is part of the base, so the gear's share raises it as well.
    ship.set_maxhp(raised(grown(row.hp, row.hpRate, level) + train.hp(), bonuses, BUFF_MAXHPADD));
    ship.set_attack(raised(attack + train.attack(), bonuses, pierces ? BUFF_FIREATKADD : BUFF_EXPLATKADD));
    ship.set_firedefence(
        raised(grown(row.fireDef, row.fireDefRate, level) + train.firedef(), bonuses, BUFF_FIREDEFADD));
    ship.set_explosiondefence(
        raised(grown(row.explosionDef, row.explosionDefRate, level) + train.expldef(), bonuses, BUFF_EXPLDEFADD));
    // From here on the base is the row's fixed value, without growth by level or training.
    ship.set_speed(raised(row.speed, bonuses, BUFF_SPEEDADD));
    ship.set_hit(raised(row.hit, bonuses, BUFF_HITADD));
    ship.set_dodge(raised(row.dodge, bonuses, BUFF_DODGEADD));
    ship.set_critical(raised(row.critical, bonuses, BUFF_CRITADD));
    ship.set_tough(raised(row.tough, bonuses, BUFF_TOUGHADD));
    // Only the amount counts here; a share of this attribute is not read.
    ship.set_critdmg(kBaseCriticalDamage + static_cast<int>(bonus(bonuses, BUFF_CRITDMGADD)));
}

// The weighted terms are summed as doubles and cut to a whole number once. Hit, dodge, critical
// and tough don't count. A skill id ending in 03 adds three times its weight.
int powerOf(const pb::TankData& ship) {
    // The last two digits of a skill's id are its level.
    return static_cast<int>(weigh(PowerWeight::Attack, ship.attack()) + weigh(PowerWeight::Life, ship.maxhp()) +
                            weigh(PowerWeight::FireDefence, ship.firedefence()) +
                            weigh(PowerWeight::ExplosionDefence, ship.explosiondefence()) +
                            weigh(PowerWeight::Speed, ship.speed()) +
                            weigh(PowerWeight::NormalSkill, ship.skillid() % 100) +
                            weigh(PowerWeight::RageSkill, ship.rageskillid() % 100) +
                            weigh(PowerWeight::PassiveSkill, ship.passiveskillid() % 100));
}

}  // namespace zorvy::sandbox
