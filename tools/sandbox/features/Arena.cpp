// The arena's ladder. The cast holds its top and computer opponents the rest, always in the same order; only the player
// moves, and pushes those behind down by one place.

#include "protocol/arena.pb.h"
#include "tables/ArenaTables.h"
#include "tables/ContestTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Awards.h"
#include "tools/sandbox/features/Battles.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Tasks.h"

namespace zorvy::sandbox {
namespace {

constexpr int kOpenLevel = 15;
constexpr int kNotOpen = 1;
constexpr int kNoToken = 6;
constexpr int kArenaFormation = 8;
constexpr int kTopPlaces = 10;
// Counts the places ahead; the player's own entry makes the eighth of the list.
constexpr int kTargets = 7;
/// Two targets lie the player's place divided by this apart.
constexpr int kReach = 50;
constexpr int kGoldPerLevel = 100;

pb::DseArenaData& standing() {
    return saved<pb::DseArenaData>();
}

// The opponents' order is fixed, and the player's entry is slipped in, so a place behind the
// player belongs to the opponent one lower in order. With the player at 4, place 3 is cast()[2]
// and place 5 is cast()[3].
pb::RankPlayer entryAt(int place) {
    pb::RankPlayer entry;
    const int order = place < standing().rank() ? place : place - 1;
    if (place == standing().rank()) {
        describe(playerAsOther(), entry);
    } else if (order <= std::ssize(cast())) {
        describe(cast()[order - 1], entry);
    } else {
        // A computer opponent's uid is its order as text; a battle request sends it back, and
        // targetNumber() turns it into a number again.
        entry.set_uid(std::to_string(order));
    }
    // Set after describe(), so that the ladder's own place and score stand in the entry.
    entry.set_rank(place);
    entry.set_score(ArenaScoreDataTemplate::ofPlace(place).score);
    return entry;
}

void listLadder(pb::DseArenaList& lists) {
    for (int place = 1; place <= kTopPlaces; ++place) *lists.mutable_top10list()->add_list() = entryAt(place);
    // At least 1, or a player above place 50 would be listed eight times. At 500 the step is 10
    // and the targets are 430, 440 and so on to 500; at 3 the places below 1 are skipped and 1, 2
    // and 3 remain.
    const int step = std::max(1, standing().rank() / kReach);
    for (int ahead = kTargets; ahead >= 0; --ahead) {
        const int place = standing().rank() - ahead * step;
        if (place >= 1) *lists.mutable_target8list()->add_list() = entryAt(place);
    }
}

void enter(const pb::DceEnterArena&) {
    pb::DseEnterArena reply;
    reply.set_res(player().level() < kOpenLevel ? kNotOpen : kDone);
    send(reply);
    // A player below the opening level gets the code alone, without standing or lists.
    if (reply.res() != kDone) return;
    resend<pb::DseArenaData>();
    resend<pb::DseArenaList>();
}

int meetOpponent(const pb::DceBattleStart& request, pb::DseBattleStart& battle) {
    const OtherPlayer* other = findOtherPlayer(request.targetid());
    const ArenaNPCDataTemplate* computer = ArenaNPCDataTemplate::find(targetNumber(request));
    // The target is checked before the token is taken, so an unknown one costs nothing.
    if (!other && !computer) return kNoSuchTarget;
    if (!pay({RewardKind::ChallengeToken, 0, 1})) return kNoToken;
    *battle.mutable_defplayer() = other ? sideOf(*other) : npcSide(computer->pos);
    return kDone;
}

void takePlaceOf(const pb::DceBattleStart& request) {
    const OtherPlayer* other = findOtherPlayer(request.targetid());
    // The place comes from the position in the cast, so findOtherPlayer() must return a pointer
    // into that same array: cast()[2] gives place 3.
    const int place = other ? static_cast<int>(other - cast().data()) + 1 : targetNumber(request);
    // Beating someone at or behind the player's own place must not move the player down.
    if (place >= standing().rank()) return;
    standing().set_rank(place);
    standing().set_toprank(std::min(standing().toprank(), place));
    standing().set_ranktime(now());
}

// No experience, which would carry a beginner past the level of the tutorial's next steps.
void settle(const pb::DceBattleStart& request, const Fight& fight, pb::DseBattleStart& battle) {
    if (fight.won) {
        // Comes before the reply's rank is set, so that the reply shows the place just won.
        takePlaceOf(request);
        grantSpoils(battle, 0, kGoldPerLevel * player().level());
    }
    battle.set_rank(standing().rank());
    battle.set_honour(fight.won ? 3 : 1);
    // A defeat pays too, 1 of each, and also counts for the daily mission.
    giveAll({{RewardKind::Honour, 0, battle.honour()}, {RewardKind::Courage, 0, fight.won ? 2 : 1}});
    countMission(DailyMission::Arena);
}

// The wage is posted to the award centre, not paid at once. Its Courage is the same table value
// that the ladder shows as the score.
void payForPlace() {
    if (player().level() < kOpenLevel) return;
    const ArenaScoreDataTemplate& wage = ArenaScoreDataTemplate::ofPlace(standing().rank());
    postAward("竞技场每日奖励", fmt::format("您在竞技场排名第{}，获得以下奖励。", standing().rank()),
              {{RewardKind::Honour, 0, wage.honor}, {RewardKind::Courage, 0, wage.score}});
}

}  // namespace

void installArena() {
    publishView<pb::DseArenaList>(listLadder, FirstPush::WhenAsked);
    handle(enter);
    // No sweepRuns is given, so a sweep of the arena is refused, and no attackerWon, so fight()
    // decides the winner.
    setBattleMode(BATTLE_TYPE_ARENA, {.formation = kArenaFormation, .begin = meetOpponent, .settle = settle});
    onNewDay(payForPlace);
}

}  // namespace zorvy::sandbox
