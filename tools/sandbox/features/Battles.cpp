/*
 * Carries a battle request through the mode registered for its type. begin() builds the player's
 * side and lets the mode check and charge, the fight is worked out, and settle() lets the mode
 * pay; the reply goes out before the record of the fight. A sweep skips the fight and settles its
 * runs as wins with the most stars. Modes share one registry, and a type without an entry is
 * refused with kNoSuchTarget.
 */
#include "tools/sandbox/features/Battles.h"

#include <charconv>
#include <map>

#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

constexpr int kVipTooLow = 3;
/// More than any stage allows in a day.
constexpr int kMostRuns = 100;

struct BattleModes : Service<BattleModes> {
    std::map<int, BattleMode> byType;
};

const BattleMode* findMode(int type) {
    const auto& modes = BattleModes::get().byType;
    const auto found = modes.find(type);
    return found == modes.end() ? nullptr : &found->second;
}

// The side must have at least kFieldPlaces entries, as the range is taken without looking at the
// list's size.
bool hasShipOnField(const pb::BattlePlayer& side) {
    return std::any_of(side.tanklist().begin(), side.tanklist().begin() + kFieldPlaces, isAfloat);
}

/// The reply, with the result of the mode's checks.
pb::DseBattleStart begin(const BattleMode* mode, const pb::DceBattleStart& request) {
    pb::DseBattleStart battle;
    battle.set_targetid(request.targetid());
    battle.set_type(request.type());
    battle.set_result(kNoSuchTarget);
    if (!mode) return battle;
    *battle.mutable_atkplayer() = playerSide(mode->formation);
    // The fleet is tested first, so that an empty one is refused before the mode's begin() can
    // charge for the battle.
    battle.set_result(hasShipOnField(battle.atkplayer()) ? mode->begin(request, battle) : kEmptyFleet);
    if (battle.result() != kDone) battle.clear_atkplayer();
    return battle;
}

void settle(const BattleMode& mode, const pb::DceBattleStart& request, const Fight& fight, pb::DseBattleStart& battle) {
    // Set before the mode's own step, which may be absent.
    battle.set_star(fight.star);
    if (mode.settle) mode.settle(request, fight, battle);
}

/// Adds a record for each run. The reply has the code of a refusal only while it has no run.
void sweep(const pb::DceBattleStart& request, int runs, pb::DseBattleStartBySweep& reply) {
    const BattleMode* mode = findMode(request.type());
    for (int run = 0; run < std::min(runs, kMostRuns); ++run) {
        // A mode that can't be swept is passed as none and so refused.
        pb::DseBattleStart battle = begin(mode && mode->sweepRuns ? mode : nullptr, request);
        // Each run is checked and charged anew. If the third of five is refused, the two finished
        // ones stay in the reply with kDone.
        if (battle.result() != kDone) {
            if (reply.battlelist().empty()) reply.set_ret(battle.result());
            return;
        }
        settle(*mode, request, {.won = true, .star = kMostStars}, battle);
        battle.clear_atkplayer();
        battle.clear_defplayer();
        *reply.add_battlelist() = std::move(battle);
        reply.set_ret(kDone);
    }
}

void startBattle(const pb::DceBattleStart& request) {
    const BattleMode* mode = findMode(request.type());
    if (const int runs = mode && mode->sweepRuns ? mode->sweepRuns(request) : 0; runs > 0) {
        pb::DseBattleStartBySweep reply;
        sweep(request, runs, reply);
        return send(reply);
    }

    pb::DseBattleStart battle = begin(mode, request);
    // A battle that the mode marks as empty is sent as it is, with neither fight nor settlement.
    if (battle.result() != kDone || battle.empty()) return send(battle);
    // A mode with attackerWon names the winner itself; otherwise fight() decides.
    Fight outcome = mode->attackerWon ? refight(*battle.mutable_atkplayer(), *battle.mutable_defplayer(),
                                                mode->attackerWon(request), mode->rules)
                                      : fight(battle.atkplayer(), battle.defplayer(), mode->rules);
    // Must precede the move of outcome.info into the record, since the mode is handed the whole
    // outcome.
    settle(*mode, request, outcome, battle);
    send(battle);
    pb::DseBattleInfo record;
    *record.mutable_info() = std::move(outcome.info);
    GameServer::get().sendAsIs(record);
}

void sweepSeveral(const pb::DceBattleStartBySweep& request) {
    pb::DseBattleStartBySweep reply;
    if (vipRow().fastsweeptankcap > 0) {
        // The stages share one reply, so a refused stage doesn't hide the runs of earlier ones.
        for (const pb::DceBattleStart& stage : request.battlelist()) sweep(stage, stage.sweep(), reply);
    } else {
        reply.set_ret(kVipTooLow);
    }
    send(reply);
}

}  // namespace

// Registering a type again replaces its mode.
void setBattleMode(BATTLE_TYPE type, BattleMode mode) {
    BattleModes::get().byType[type] = std::move(mode);
}

void grantSpoils(pb::DseBattleStart& battle, int exp, int goldWon, const Rewards& drops) {
    gainExperience(exp);
    give(gold(goldWon));
    // Added to what the reply already holds, so several grants in one battle sum up.
    battle.set_exp(battle.exp() + exp);
    battle.set_gold(battle.gold() + goldWon);
    if (!drops.empty()) giveAll(drops, *battle.mutable_droplist());
}

// Reads the leading digits: "12ab" gives 12, and text without a leading number gives 0.
int targetNumber(const pb::DceBattleStart& request) {
    const std::string& text = request.targetid();
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void installBattles() {
    handle(startBattle);
    handle(sweepSeveral);
}

}  // namespace zorvy::sandbox
