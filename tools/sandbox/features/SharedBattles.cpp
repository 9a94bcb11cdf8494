// The battle that the player has shared in chat. Only the latest is kept, so earlier ones have expired.

#include "protocol/chat.pb.h"
#include "protocol/replay.pb.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Cast.h"

namespace zorvy::sandbox {
namespace {

constexpr int kExpired = 1;

void share(const pb::DceBattleRecord& request, pb::DseBattleRecord&) {
    pb::DseBattleReply& kept = saved<pb::DseBattleReply>();
    kept.set_battleid(newId());
    kept.set_battletype(request.battletype());
    kept.set_star(request.star());
    *kept.mutable_info() = request.info();
    *kept.mutable_attacker() = request.attacker();
    *kept.mutable_defender() = request.defender();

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
    send(line);
}

int watch(const pb::DceBattleReply& request, pb::DseBattleReply& reply) {
    const pb::DseBattleReply& kept = saved<pb::DseBattleReply>();
    if (!kept.has_battleid() || kept.battleid() != request.battleid()) return kExpired;
    reply.MergeFrom(kept);
    return kDone;
}

}  // namespace

void installSharedBattles() {
    handle(share);
    handle(watch);
}

}  // namespace zorvy::sandbox
