// The battles shared in chat: one between two of the cast, and the player's latest. Earlier ones have expired.

#include "protocol/chat.pb.h"
#include "protocol/replay.pb.h"
#include "tables/BattleTypes.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Chat.h"
#include "tools/sandbox/features/Fight.h"
#include "tools/sandbox/features/GuildWar.h"
#include "tools/sandbox/features/Sides.h"

namespace zorvy::sandbox {
namespace {

constexpr int kExpired = 1;
// The chat line carries this id and watch recognises the fight by it, so both must use the same
// constant.
constexpr char kShowFightId[] = "1";
// Both numbers are places in cast(), which needs at least eight members for them to exist.
constexpr int kShowAttacker = 2;
constexpr int kShowDefender = 7;

void announceShowFight() {
    const OtherPlayer& attacker = cast()[kShowAttacker];
    pb::DseChatBattleMsg line;
    describe(attacker, line);
    line.set_militaryranktype(attacker.militaryrank);
    line.set_id(kShowFightId);
    line.set_battletype(BATTLE_TYPE_ARENA);
    // Dated 22 minutes back, so that the line looks older than the new player's arrival.
    line.set_time(now() - 22 * kMinute);
    line.set_content("这一仗打得痛快，都来看看");
    line.set_atkname(attacker.name);
    line.set_defname(cast()[kShowDefender].name);
    postSharedBattle(line);
}

// The show fight is not kept anywhere: it is fought anew whenever someone watches it. The sides go
// into the reply first because fight reads them from there.
int watchShowFight(pb::DseBattleReply& reply) {
    *reply.mutable_attacker() = sideOf(cast()[kShowAttacker]);
    *reply.mutable_defender() = sideOf(cast()[kShowDefender]);
    Fight outcome = fight(reply.attacker(), reply.defender());
    reply.set_battletype(BATTLE_TYPE_ARENA);
    reply.set_star(outcome.star);
    *reply.mutable_info() = std::move(outcome.info);
    return kDone;
}

// There is a single saved slot, and sharing overwrites it under a new id. The chat lines of
// earlier battles keep their old ids, which no longer match in watch.
void share(const pb::DceBattleRecord& request, pb::DseBattleRecord&) {
    pb::DseBattleReply& kept = saved<pb::DseBattleReply>();
    kept.set_battleid(newId());
    kept.set_battletype(request.battletype());
    kept.set_star(request.star());
    *kept.mutable_info() = request.info();
    *kept.mutable_attacker() = request.attacker();
    *kept.mutable_defender() = request.defender();

    // The sender of the line is the player, whereas the names of attacker and defender come from
    // the battle, which need not be the sender's side.
    const OtherPlayer self = playerAsOther();
    pb::DseChatBattleMsg line;
    describe(self, line);
    line.set_militaryranktype(self.militaryrank);
    line.set_id(kept.battleid());
    line.set_battletype(request.battletype());
    line.set_time(now());
    line.set_content(request.content());
    line.set_atkname(request.attacker().name());
    line.set_defname(request.defender().name());
    postSharedBattle(line);
}

// Looks for the id in three places in turn: the show fight, the guild war, then the player's kept
// battle.
int watch(const pb::DceBattleReply& request, pb::DseBattleReply& reply) {
    if (request.battleid() == kShowFightId) return watchShowFight(reply);
    if (replayGuildWarBattle(request.battleid(), reply)) return kDone;
    const pb::DseBattleReply& kept = saved<pb::DseBattleReply>();
    // The id is absent until the player first shares a battle, and until then no request may match
    // the slot.
    if (!kept.has_battleid() || kept.battleid() != request.battleid()) return kExpired;
    reply.MergeFrom(kept);
    return kDone;
}

}  // namespace

void installSharedBattles() {
    handle(share);
    handle(watch);
    onNewPlayer(announceShowFight);
}

}  // namespace zorvy::sandbox
