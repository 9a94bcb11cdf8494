// What goes on in the player's guild: its boss, its red packets and the guild-war ranking.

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

constexpr int kAvailable = 1;
constexpr int kDailyPacketLimit = 10;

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
    publishView<pb::DseGuildBossStatus>(describeBoss);
    publishView<pb::DseRedPacketDailyData>(describeDailyPackets);
    publishView<pb::DseRedPacketRobData>(
        [](pb::DseRedPacketRobData& data) { data.set_maxrobtimes(kDailyPacketLimit); });
    publishView<pb::DseRedPacketSendData>(
        [](pb::DseRedPacketSendData& data) { data.set_maxsendtimes(kDailyPacketLimit); });
    publish<pb::DseRedPacketReturnData>(FirstPush::WhenAsked);

    handle(rankGuilds);
}

}  // namespace zorvy::sandbox
