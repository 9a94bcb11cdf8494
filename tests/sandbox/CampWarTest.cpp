/*
 * Checks the camp war: when it may be entered, which ports can be reached, what an attack yields,
 * and which group a level belongs to. The fixture starts each test with a veteran, and goTo sets
 * the clock before a war is entered. Moves depend on those before them, since each successful one
 * changes the port and starts a cool-down.
 */
#include "protocol/battle.pb.h"
#include "protocol/broadcast.pb.h"
#include "protocol/camp_war.pb.h"
#include "protocol/ranking.pb.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/features/CampWar.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

class CampWarTest : public SandboxTest {
protected:
    void SetUp() override { start(PlayerKind::Veteran); }

    /// To that time of the coming day of the week, 0 for Sunday.
    void goTo(int day, int hour, int minute) {
        while (weekday() != day) clock.advance(kDay);
        // Moves by the difference to the wanted time, so it works from any hour; on the right
        // weekday already, it stays on that day. A day outside 0 to 6 would keep the loop above
        // running forever.
        clock.advance(startOfDay() + hour * kHour + minute * kMinute - now());
    }
};

TEST_F(CampWarTest, AWarIsEnteredOnlyInItsWindowAndOnItsDays) {
    goTo(2, 20, 20);
    request("DceEnterCampBattle");
    EXPECT_EQ(last<pb::DseEnterCampBattle>().res(), 1);
    goTo(2, 20, 31);
    request("DceEnterGlobalCampBattle");
    EXPECT_EQ(last<pb::DseEnterGlobalCampBattle>().res(), 1) << "Tuesday is no day of the world war";
    request("DceEnterCampBattle");
    EXPECT_EQ(last<pb::DseEnterCampBattle>().res(), 0);
    const pb::DseCampBattleData& data = last<pb::DseCampBattleData>();
    EXPECT_EQ(data.portid(), player().camp());
    EXPECT_TRUE(data.openday());
    EXPECT_EQ(data.endtime(), "20|50|0");
}

TEST_F(CampWarTest, MovesKeepToTheLanesAndAnAttackIsFoughtAndRecorded) {
    goTo(2, 20, 31);
    request("DceEnterCampBattle");
    const int home = player().camp();
    request("DceCampBattleMove", "target: 2");
    // Neither this refusal nor the next starts the cool-down, as the move into the lane succeeds
    // right after them.
    EXPECT_EQ(last<pb::DseCampBattleMove>().res(), 4);
    request("DceCampBattleMove", "target: 31");
    EXPECT_EQ(last<pb::DseCampBattleMove>().res(), 5);
    // Each camp has its own way out: port 11 for camp 1, 14 for camp 2 and 17 for the third.
    const int lane = home == 1 ? 11 : home == 2 ? 14 : 17;
    request("DceCampBattleMove", fmt::format("target: {}", lane));
    EXPECT_EQ(last<pb::DseCampBattleMove>().res(), 0);
    request("DceCampBattleMove", "target: 31");
    EXPECT_EQ(last<pb::DseCampBattleMove>().res(), 2) << "the move's cool-down";
    clock.advance(20);
    const int low = home == 1 ? 41 : home == 2 ? 43 : 45;
    request("DceCampBattleMove", fmt::format("target: {}", low));
    EXPECT_EQ(last<pb::DseCampBattleMove>().res(), 0);
    const pb::DseBattleStart& battle = last<pb::DseBattleStart>();
    EXPECT_EQ(battle.type(), 7);
    EXPECT_EQ(battle.campbattle().attacknum(), 1);
    EXPECT_TRUE(battle.campbattle().kill());
    EXPECT_EQ(last<pb::DseCampBattleData>().portid(), low);
    const pb::DseBroadcast& rout = last<pb::DseBroadcast>();
    EXPECT_EQ(rout.id(), 16) << "a port taken is a rout of its garrison too";
    ASSERT_EQ(rout.param_size(), 5);
    // The 500 comes on top of the battle's own score: a battle worth 120 would be announced as
    // 620, and the war score must show the same total.
    EXPECT_EQ(rout.param(2), std::to_string(battle.campbattle().campbattlescore() + 500));
    EXPECT_EQ(campWarScore(false), battle.campbattle().campbattlescore() + 500);
}

TEST_F(CampWarTest, TheCrossServerRankingOfOnesOwnGroupGoesByLevel) {
    for (const auto& [level, group] :
         {std::pair{45, 102}, std::pair{80, 106}, std::pair{119, 108}, std::pair{150, 109}}) {
        EXPECT_EQ(campWarGroupOf(level), group) << level;
    }
    // Below the lowest group a level has none, which is reported as 0.
    EXPECT_EQ(campWarGroupOf(30), 0);
    // A globalid of 0 asks for the player's own group, and the reply names the group chosen; any
    // other number is answered as asked.
    request("DceRankList", "type: 14 globalid: 0");
    EXPECT_EQ(last<pb::DseRankList>().globalid(), campWarGroupOf(player().level()));
    request("DceRankList", "type: 14 globalid: 104");
    EXPECT_EQ(last<pb::DseRankList>().globalid(), 104);
}

}  // namespace
}  // namespace zorvy::sandbox
