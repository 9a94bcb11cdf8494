/*
 * Reckons the damage each ship dealt from a battle's rounds, and adjusts the figures for display.
 * The first step replays the recorded actions and counts only hit points really lost. The second
 * moves part of the weaker ships' damage to the strongest group of the same side, so the shown
 * figures differ from the dealt ones.
 */
#include "model/battle/DamageStatistics.h"

#include "model/fleet/IllustratedData.h"
#include "protocol/battle.pb.h"
#include "tables/ShipDesign.h"

namespace zorvy {

namespace {

constexpr double kPurpleShare = .9;
constexpr double kOrangeShare = .95;

/// Entries of a DamageList.
using Group = std::vector<std::int64_t*>;

/// Leaves each ship its share, and gives the pool, which is reckoned from what they are left.
std::int64_t skim(const Group& group, double share) {
    // The pool comes from the reduced figures: a purple ship with 1005 keeps 904 and adds 90, not
    // 100.
    double left = 0;
    for (std::int64_t* damage : group) {
        *damage = static_cast<std::int64_t>(static_cast<double>(*damage) * share);
        left += static_cast<double>(*damage);
    }
    return static_cast<std::int64_t>((1 - share) * left);
}

void shareOut(std::int64_t pool, const Group& group) {
    // Whole-number division drops the remainder: a pool of 90 among 4 ships gives 22 each. An
    // empty group never reaches the division.
    for (std::int64_t* damage : group) *damage += pool / std::ssize(group);
}

void adjustSide(const pb::BattlePlayer& side, DamageList& damages) {
    Group special;
    std::map<int, Group> byQuality;
    for (const pb::BattleTank& ship : side.tanklist()) {
        const auto dealt = damages.find(ship.id());
        const auto design = findShipDesign(ship.tankid());
        // Ships that dealt nothing neither give nor receive. The pointers stored below stay valid
        // because no entry is added to damages here.
        if (ship.id() == "0" || !design || dealt == damages.end() || dealt->second <= 0) continue;
        (IllustratedData::isSpecialTank(design->modelId) ? special : byQuality[design->quality])
            .push_back(&dealt->second);
    }
    const Group& purple = byQuality[Quality::Purple];
    const Group& orange = byQuality[Quality::Orange];
    const Group& red = byQuality[Quality::Red];
    if (special.empty()) {
        Group best = orange;
        best.insert(best.end(), red.begin(), red.end());
        // Without an orange or red ship to receive it, purple damage is left whole.
        if (!best.empty()) shareOut(skim(purple, kPurpleShare), best);
    } else if (special.size() <= IllustratedData::specialTankList().size()) {
        shareOut(skim(purple, kPurpleShare) + skim(orange, kOrangeShare) + skim(red, kOrangeShare), special);
    }
}

}  // namespace

DamageList damageDealt(const pb::BattleInfo& record) {
    const auto forEachAction = [&record](const auto& visit) {
        for (const pb::BattleRound& round : record.roundlist()) std::ranges::for_each(round.actionlist(), visit);
    };
    // Filled in a pass of its own with each target's last hit points above 0, which the second
    // pass needs for killing blows.
    std::map<std::string, int> lastHp;
    forEachAction([&lastHp](const pb::BattleAction& action) {
        for (const pb::BattleUnit& target : action.targetlist()) {
            if (target.hp() > 0) lastHp[target.id()] = target.hp();
        }
    });

    DamageList damages;
    forEachAction([&](const pb::BattleAction& action) {
        std::int64_t& dealt = damages[action.tankid()];
        for (const pb::BattleUnit& target : action.targetlist()) {
            // A blow is capped at what the target could lose: 1200 against a maximum of 1000
            // counts 1000. A killing blow of 450 on a ship last seen with 300 counts 300.
            const bool oneBlow = target.damage() >= target.maxhp();
            dealt += oneBlow ? target.maxhp() : target.hp() == 0 ? lastHp[target.id()] : target.damage();
        }
    });
    return damages;
}

DamageList damageShown(const pb::BattleInfo& record, const pb::DseBattleStart& start) {
    DamageList damages = damageDealt(record);
    adjustSide(start.atkplayer(), damages);
    adjustSide(start.defplayer(), damages);
    return damages;
}

}  // namespace zorvy
