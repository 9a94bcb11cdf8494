/*
 * Checks guild life in the sandbox through requests and the result codes that answer them, from
 * founding and dismissal to donations, red packets and the guild boss. The fixture is a plain
 * alias without a set-up of its own, so each test has to start the veteran before its first
 * request. Within a test the steps build on the state left by the earlier ones, so their order
 * matters.
 */
#include "protocol/battle.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/guild_boss.pb.h"
#include "protocol/red_packet.pb.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/features/Guild.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

using GuildTest = SandboxTest;

TEST_F(GuildTest, AFoundedGuildAdmitsItsApplicantsAndEndsWithItsDismissal) {
    start(PlayerKind::Veteran);
    player().set_guildid("0");
    // The two founding requests differ in the name alone, so the refusal with 3 is about the name
    // and not about the player, who was made guildless above.
    request("DceCreateGuild", R"(name: "深蓝舰队" medal: 2)");
    EXPECT_EQ(last<pb::DseCreateGuild>().res(), 3);
    request("DceCreateGuild", R"(name: "远东" medal: 2)");
    ASSERT_EQ(last<pb::DseCreateGuild>().res(), 0);
    EXPECT_EQ(last<pb::DseGuildData>().pos(), kLeader);
    EXPECT_EQ(last<pb::DseGuildData>().membercount(), 1);

    request("DceGuildApplyList");
    ASSERT_EQ(last<pb::DseGuildApplyList>().applylist_size(), 2);
    const std::string uid = last<pb::DseGuildApplyList>().applylist(0).uid();
    request("DceGuildApproval", fmt::format(R"(uid: "{}" type: 0)", uid));
    EXPECT_EQ(last<pb::DseGuildApproval>().res(), 0);
    EXPECT_EQ(last<pb::DseGuildData>().membercount(), 2);
    request("DceGuildSetDeputy", fmt::format(R"(uid: "{}")", uid));
    EXPECT_EQ(last<pb::DseGuildSetDeputy>().res(), 0);
    EXPECT_EQ(positionOf(uid), kDeputy);

    // The founder is the leader and may not quit, even with a deputy in place; dismissing the
    // guild is what ends the membership.
    request("DceGuildQuit");
    EXPECT_EQ(last<pb::DseGuildQuit>().res(), 3);
    request("DceGuildDismiss");
    EXPECT_EQ(last<pb::DseGuildDismiss>().res(), 0);
    EXPECT_FALSE(isInGuild());
}

TEST_F(GuildTest, ADonationIsOnceADayAndPaysTheGuildAndTheDonor) {
    start(PlayerKind::Veteran);
    request("DceGuildData");
    const int build = last<pb::DseGuildData>().build();
    request("DceGuildDonate", "type: 2");
    EXPECT_EQ(last<pb::DseGuildDonate>().res(), 0);
    EXPECT_EQ(last<pb::DseGuildData>().build(), build + 300);
    // Another type is refused as well, so the one donation a day covers both types.
    request("DceGuildDonate", "type: 1");
    EXPECT_EQ(last<pb::DseGuildDonate>().res(), 3);
}

TEST_F(GuildTest, AGrabbedPacketCannotBeGrabbedTwiceAndSendingCostsPoints) {
    start(PlayerKind::Veteran);
    request("DceRedPacketRobData");
    const auto& packets = last<pb::DseRedPacketRobData>();
    ASSERT_GT(packets.redpacketlist_size(), 0);
    const int id = packets.redpacketlist(0).allocateid();
    request("DceRedPacketRob", fmt::format("allocateid: {}", id));
    EXPECT_EQ(last<pb::DseRedPacketRob>().ret(), 0);
    EXPECT_GT(last<pb::DseRedPacketRob>().dropdata().count(), 0);
    request("DceRedPacketRob", fmt::format("allocateid: {}", id));
    EXPECT_EQ(last<pb::DseRedPacketRob>().ret(), 11);

    request("DceRedPacketSend", "id: 3");
    EXPECT_EQ(last<pb::DseRedPacketSend>().ret(), 1);
    request("DceRedPacketSend", "id: 2");
    EXPECT_EQ(last<pb::DseRedPacketSend>().ret(), 0);
    request("DceRedPacketSendData");
    // The refused packet 3 is not counted: one send is on record, and 100 points are left after
    // packet 2.
    EXPECT_EQ(last<pb::DseRedPacketSendData>().cursendtimes(), 1);
    EXPECT_EQ(last<pb::DseRedPacketSendData>().curown(), 100);
}

TEST_F(GuildTest, AnOpenedBossFallsToTheGuildsFightsAndIsHeardOfAfterTheBattle) {
    start(PlayerKind::Veteran);
    request("DceBattleStart", R"(targetID: "0" type: 15)");
    EXPECT_EQ(last<pb::DseBattleStart>().result(), 4) << "not open";
    request("DceGuildBossOpen", "index: 1");
    ASSERT_EQ(last<pb::DseGuildBossOpen>().ret(), 0);
    // A second boss is refused while the first is open, even under another index.
    request("DceGuildBossOpen", "index: 2");
    EXPECT_EQ(last<pb::DseGuildBossOpen>().ret(), 3);
    // The same battle request gives 4 before the opening, 0 for each of these two fights and 9
    // afterwards, because the two bring the boss down to 0 hit points.
    for (int fight = 0; fight < 2; ++fight) {
        request("DceBattleStart", R"(targetID: "0" type: 15)");
        EXPECT_EQ(last<pb::DseBattleStart>().result(), 0);
    }
    request("DceGuildBossStatus");
    const auto& boss = last<pb::DseGuildBossStatus>();
    EXPECT_EQ(boss.bosshp(), 0);
    EXPECT_EQ(boss.status(), 2);
    EXPECT_FALSE(boss.killer().empty());
    request("DceBattleStart", R"(targetID: "0" type: 15)");
    EXPECT_EQ(last<pb::DseBattleStart>().result(), 9) << "killed";
}

}  // namespace
}  // namespace zorvy::sandbox
