/*
 * Floods the guild, guild war, guild boss and red packet models with empty and extreme replies and
 * then calls the methods that read them. The first test also checks a few results, while the
 * second passes if it runs to its end.
 */
#include <climits>

#include "model/guild/GuildBossManager.h"
#include "model/guild/GuildRedPacketData.h"
#include "model/guild/GuildWarData.h"
#include "routes/RewardRoutes.h"
#include "tests/model/guild/GuildTest.h"
#include "tests/support/ExtremeMessages.h"

namespace zorvy {
namespace {

TEST_F(GuildTest, NoExtremeMessageBreaksAModel) {
    Opened<route::AwardDetail> gifts;
    GuildWarData& war = GuildWarData::get();
    GuildBossManager& boss = GuildBossManager::get();
    war.init();
    boss.init();
    GuildRedPacketData::get().init();

    pushEmptyMessages(server, {"guild", "red_packet."});
    // Each round sets numbers to the lowest int, 0 or the highest int, which catches unchecked
    // indexes and sizes.
    for (const int value : {INT_MIN, 0, INT_MAX}) {
        pushExtremeMessages(server, {"guild", "red_packet."}, value);
        // Joining after the flood gives a known leader and one log entry, so getRecDesc must
        // return one row even for an unknown log type.
        join(GuildInfo::kLeader,
             fmt::format("level: {0} guildsciencelevel: {0} loglist {{ type: {0} time: {0} }}", value));
        guild.preGuildUpgrade();
        guild.preScienceUpgrade(1);
        war.preReqBuyCnt();
        EXPECT_EQ(guild.getRecDesc().size(), 1u);
        EXPECT_FALSE(war.getCurDesc().empty());
        EXPECT_FALSE(boss.getGuildBuff());
        EXPECT_FALSE(boss.getGuildBossNameAndImg().name.empty());
    }
}

TEST_F(GuildTest, NoMixOfExtremesBreaksAModel) {
    Opened<route::AwardDetail> gifts;
    GuildWarData::get().init();
    GuildBossManager::get().init();
    GuildRedPacketData::get().init();
    join(GuildInfo::kLeader);
    // The callback runs the readers on mixed states and discards their results. Advancing the
    // clock gives timed work a chance to run as well.
    pushMixedExtremes(server, {"guild", "red_packet."}, [this] {
        guild.preGuildUpgrade();
        guild.preScienceUpgrade(1);
        GuildWarData::get().preReqBuyCnt();
        guild.getRecDesc();
        GuildWarData::get().getCurDesc();
        GuildBossManager::get().getGuildBuff();
        advance(2);
    });
}

}  // namespace
}  // namespace zorvy
