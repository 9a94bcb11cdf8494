// The oil-field guard. Each wave allows two free attempts, and a sweep takes its time unless diamonds end it.

#include <algorithm>

#include "protocol/guard.pb.h"
#include "tables/GuardTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Battles.h"
#include "tools/sandbox/features/Tasks.h"

namespace zorvy::sandbox {
namespace {

constexpr int kGuardFormation = 1;
constexpr int kFreeAttempts = 2;
constexpr int kFreeResets = 2;
// This is both the first price of the day and the step: bought attempts cost 20, 40, then 60
// diamonds until resetDay() puts the price back.
constexpr int kAttemptPrice = 20;
constexpr int kVeteranWave = 36;
constexpr int kWavesPerPlace = 2;

enum Outcome { Done = kDone, Refused = 2, Sweeping = 3, NoneLeft = 6, ShortOfDiamonds = 7 };

pb::DseEnterGuard& guard() {
    return saved<pb::DseEnterGuard>();
}

// A sweep counts as running for as long as its last wave is set, even after its time is up, so the
// player has to finish it before fighting or resetting.
bool isSweeping() {
    return guard().sweepend() > 0;
}

// Every change of wave goes through here. The highest wave can rise but not fall, so a reset keeps
// it. Attempts are topped up to two, not set to two: a player with 0 left gets 2, while one with 5
// keeps 5.
void moveTo(int wave) {
    guard().set_curstage(wave);
    guard().set_maxstage(std::max(guard().maxstage(), wave));
    guard().set_challengecnt(std::max(guard().challengecnt(), kFreeAttempts));
    reachAchievement(AchieveGroup::GuardWave, guard().maxstage());
}

// The result is a plain int because kNoSuchTarget is mixed with the Outcome codes. All refusals
// come before the attempt is taken, so a refused battle costs nothing, while a lost one has used
// its attempt.
int beginWave(const pb::DceBattleStart& request, pb::DseBattleStart& battle) {
    const DefenceStageDataTemplate* wave = DefenceStageDataTemplate::find(targetNumber(request));
    if (!wave || wave->id != guard().curstage()) return kNoSuchTarget;
    if (isSweeping()) return Sweeping;
    if (guard().challengecnt() <= 0) return NoneLeft;
    guard().set_challengecnt(guard().challengecnt() - 1);
    dropReserves(*battle.mutable_atkplayer());
    *battle.mutable_defplayer() = npcSide(wave->pos);
    return kDone;
}

// A ship with negative hit points counts as zero, so it can't reduce what the others have left.
// The 64-bit sum leaves room for the multiplication by 100 in meetsCondition().
std::int64_t hitPoints(const pb::BattlePlayer& side) {
    std::int64_t total = 0;
    for (const pb::BattleTank& ship : side.tanklist()) total += std::max(ship.hp(), 0);
    return total;
}

bool meetsCondition(const DefenceStageDataTemplate& wave, const Fight& fight, const pb::BattlePlayer& before) {
    switch (wave.conditionsType) {
        case GuardCondition::WithinRounds: return fight.info.roundlist_size() <= wave.coefficient;
        case GuardCondition::MostShipsLost: return fight.shipsLost <= wave.coefficient;
        case GuardCondition::LeastHpPercent:
            // Cross-multiplying avoids the rounding of a division. With a coefficient of 50 and
            // 2000 points before the fight, 1000 left gives 100000 >= 100000 and passes, while 999
            // fails.
            return 100 * hitPoints(fight.attacker) >= wave.coefficient * hitPoints(before);
        default: return true;
    }
}

void settleWave(const pb::DceBattleStart& request, const Fight& fight, pb::DseBattleStart& battle) {
    const DefenceStageDataTemplate& wave = DefenceStageDataTemplate::findOrBlank(targetNumber(request));
    const bool cleared = fight.won && meetsCondition(wave, fight, battle.atkplayer());
    // 0 tells of a cleared wave and 1 of anything else, so a battle won without meeting the wave's
    // condition pays nothing and leaves the player where they were.
    battle.set_condition(cleared ? 0 : 1);
    if (!cleared) return;
    grantSpoils(battle, 0, 0, guardRewards(wave.id, wave.id));
    moveTo(wave.id + 1);
}

Outcome startSweep(int lastWave) {
    if (isSweeping()) return Sweeping;
    // A sweep runs from the current wave up to one below the highest reached. With current 5 and
    // highest 10, the last wave may be 5 to 9; when both are equal, no sweep is possible.
    if (lastWave < guard().curstage() || lastWave >= guard().maxstage()) return Refused;
    guard().set_sweepstart(guard().curstage());
    guard().set_sweepend(lastWave);
    // Both ends count, so sweeping waves 5 to 9 takes five times kGuardSweepSeconds.
    guard().set_sweeptime(now() + (lastWave - guard().curstage() + 1) * kGuardSweepSeconds);
    return Done;
}

Outcome finishSweep() {
    if (!isSweeping()) return Refused;
    // The price follows from the seconds left, a figure that is zero or negative once the sweep
    // has run its time.
    if (!pay(diamonds(guardSweepPrice(guard().sweeptime() - now())))) return ShortOfDiamonds;
    giveAll(guardRewards(guard().sweepstart(), guard().sweepend()));
    // The sweep fields must still be set here, since the rewards and the next wave are read from
    // them; they are cleared last.
    moveTo(guard().sweepend() + 1);
    guard().clear_sweepstart();
    guard().clear_sweepend();
    guard().clear_sweeptime();
    return Done;
}

Outcome sweep(const pb::DceGuardStage& request, pb::DseGuardStage&) {
    // Any value other than Start finishes the sweep.
    return GuardSweep{request.sweep()} == GuardSweep::Start ? startSweep(request.endid()) : finishSweep();
}

Outcome resetRun(const pb::DceResetGuard&, pb::DseResetGuard&) {
    if (isSweeping()) return Sweeping;
    if (guard().resetcount() <= 0) return NoneLeft;
    guard().set_resetcount(guard().resetcount() - 1);
    // The highest wave survives, so the waves already beaten can be fought or swept again for
    // their rewards.
    moveTo(1);
    countMission(DailyMission::GuardReset);
    return Done;
}

Outcome buy(const pb::DceBuyGuard& request, pb::DseBuyGuard&) {
    pb::DseEnterGuard& state = guard();
    switch (GuardPurchase{request.type()}) {
        case GuardPurchase::Attempt:
            if (!pay(diamonds(state.costbuychallengecnt()))) return ShortOfDiamonds;
            state.set_challengecnt(state.challengecnt() + 1);
            state.set_buychallengecnt(state.buychallengecnt() + 1);
            state.set_costbuychallengecnt(state.costbuychallengecnt() + kAttemptPrice);
            return Done;
        case GuardPurchase::Reset:
            if (!pay(diamonds(guardResetPrice(state.buyresetcount())))) return ShortOfDiamonds;
            state.set_resetcount(state.resetcount() + 1);
            state.set_buyresetcount(state.buyresetcount() + 1);
            return Done;
    }
    return Refused;
}

/// Others are imagined to stand at every second wave.
void tellRank(const pb::DceGetGuardRank&, pb::DseGetGuardRank& reply) {
    // With 100 rows and wave 36 as the highest, 65 waves are left and the rank is 1 + 65 / 2 = 33.
    // Clearing the last row gives 101, no waves left and rank 1. A player who has cleared nothing
    // gets 0.
    const int wavesLeft = DefenceStageDataTemplate::rowCount() + 1 - guard().maxstage();
    reply.set_rank(guard().maxstage() > 1 ? 1 + wavesLeft / kWavesPerPlace : 0);
}

// Serves new players and new days alike: the maximums lift a blank record to wave 1 and leave
// later progress alone. Attempts and resets are set outright, so unused bought ones lapse. A
// running sweep carries over.
void resetDay() {
    pb::DseEnterGuard& state = guard();
    state.set_curstage(std::max(state.curstage(), 1));
    state.set_maxstage(std::max(state.maxstage(), 1));
    state.set_challengecnt(kFreeAttempts);
    state.set_resetcount(kFreeResets);
    state.set_costbuychallengecnt(kAttemptPrice);
    state.clear_buychallengecnt();
    state.clear_buyresetcount();
}

}  // namespace

void installGuard() {
    publish<pb::DseEnterGuard>();
    setBattleMode(BATTLE_TYPE_GUARD, {.formation = kGuardFormation, .begin = beginWave, .settle = settleWave});
    handle(sweep);
    handle(resetRun);
    handle(buy);
    handle(tellRank);
    onNewPlayer(resetDay);
    onVeteran([] { moveTo(kVeteranWave); });
    onNewDay(resetDay);
}

}  // namespace zorvy::sandbox
