// What goes on in the player's guild: its war, its boss and its red packets.

#include "protocol/guild_boss.pb.h"
#include "protocol/guild_war.pb.h"
#include "protocol/red_packet.pb.h"
#include "tables/GuildTables.h"
#include "tables/GuildWarTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Guild.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

constexpr int kFreeAttacks = 2;
constexpr int kAvailable = 1;
constexpr int kDailyPacketLimit = 10;

int enemyCamp() {
    return player().camp() % kCamps + 1;
}

pb::GuildBattleData warRecordOf(int camp) {
    const pb::GuildData guild = guildOfCamp(camp);
    pb::GuildBattleData record;
    copyMatchingFields(guild, record);
    record.set_guildid(guild.id());
    record.set_guildname(guild.name());
    record.set_guildlevel(guild.level());
    record.set_region(1);
    record.set_rank(camp);
    record.set_score(1500 - 100 * camp);
    return record;
}

template <class Members, class Guards>
void lineUp(int camp, Members& members, Guards& guards) {
    const GlobalGuildBattleBaseDataTemplate& settings = GlobalGuildBattleBaseDataTemplate::nearest(1);
    for (const OtherPlayer& other : membersOfCamp(camp)) {
        if (other.level < settings.memberLevelLimit) continue;
        pb::GuildBattleMemberData& member = *members.Add();
        describe(other, member);
        member.set_attacktimes(kFreeAttacks);
        member.set_allattacktimes(kFreeAttacks);
    }
    for (int row = 1; members.size() + guards.size() < settings.memberApplyCount; ++row) {
        pb::GuildBattleNpcData& guard = *guards.Add();
        guard.set_id(std::to_string(row));
        guard.set_npcid(row);
    }
}

// Without dates, so that the client keeps to the calendar of its table. Written as zeros, they would replace it.
void sendWarData() {
    pb::DseGuildBattleData war;
    war.set_enable(1);
    war.set_attacktimes(kFreeAttacks);
    war.set_attackbuytimes(0);
    if (isInGuild()) *war.mutable_guilddata() = warRecordOf(player().camp());
    GameServer::get().sendAsIs(war);
}

void describeOwnSide(pb::DseGuildBattleMemberData& side) {
    if (isInGuild()) lineUp(player().camp(), *side.mutable_memberlist(), *side.mutable_npclist());
}

void describeEnemy(pb::DseGuildBattleEnemyData& side) {
    if (!isInGuild()) return;
    *side.mutable_guilddata() = warRecordOf(enemyCamp());
    lineUp(enemyCamp(), *side.mutable_enemylist(), *side.mutable_npclist());
}

void describeBoss(pb::DseGuildBossStatus& boss) {
    if (!isInGuild()) return;

    const ArmygroupBossTemplate& row = ArmygroupBossTemplate::nearest(1);
    boss.set_status(1);
    boss.set_index(row.index);
    boss.set_opentime(startOfDay());
    boss.set_bosshpmax(ArmygroupBossLevelTemplate::nearest(1).hpmax);
    boss.set_bosshp(boss.bosshpmax());
    boss.set_buffid(row.buffid.empty() ? 0 : row.buffid.front());
    boss.set_weeknums(row.opentimes - 1);
    boss.set_clgtimes(row.challengetimes);
}

void describeDailyPackets(pb::DseRedPacketDailyData& packets) {
    if (!isInGuild()) return;

    for (const GuildRedPacketDailyTemplate& row : GuildRedPacketDailyTemplate::all()) {
        pb::RedPacketDaily& packet = *packets.add_redpacketlist();
        packet.set_id(row.id);
        packet.set_status(kAvailable);
        packet.mutable_resource()->set_type(static_cast<int>(row.type));
        packet.mutable_resource()->set_count(row.total);
        packet.set_curnums(row.num);
        packet.set_maxnums(row.num);
    }
}

void rankGuilds(const pb::DceGuildRankList&, pb::DseGuildRankList& reply) {
    for (int camp = 1; camp <= kCamps; ++camp) *reply.add_guildlist() = warRecordOf(camp);
    if (!isInGuild()) return;
    const pb::GuildBattleData own = warRecordOf(player().camp());
    reply.set_rank(own.rank());
    reply.set_score(own.score());
}

}  // namespace

void installGuildEvents() {
    publishView<pb::DseGuildBattleMemberData>(describeOwnSide);
    publishView<pb::DseGuildBattleEnemyData>(describeEnemy);
    publish<pb::DseGuildBattlePlayoffData>(FirstPush::WhenAsked);
    publish<pb::DseGuildBattleNotify>(FirstPush::WhenAsked);
    publishView<pb::DseGuildBossStatus>(describeBoss);
    publishView<pb::DseRedPacketDailyData>(describeDailyPackets);
    publishView<pb::DseRedPacketRobData>(
        [](pb::DseRedPacketRobData& data) { data.set_maxrobtimes(kDailyPacketLimit); });
    publishView<pb::DseRedPacketSendData>(
        [](pb::DseRedPacketSendData& data) { data.set_maxsendtimes(kDailyPacketLimit); });
    publish<pb::DseRedPacketReturnData>(FirstPush::WhenAsked);

    onLogin(sendWarData);
    handle([](const pb::DceGuildBattleData&) { sendWarData(); });
    handle(rankGuilds);
}

}  // namespace zorvy::sandbox
