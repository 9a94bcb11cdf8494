#include <fmt/format.h>

#include "protocol/global_arena.pb.h"
#include "protocol/mail.pb.h"
#include "tests/sandbox/SandboxTest.h"

namespace zorvy::sandbox {
namespace {

class GlobalArenaTest : public SandboxTest {
protected:
    void SetUp() override { start(PlayerKind::Veteran); }

    pb::DseGlobalArenaData record() {
        request("DceGlobalArenaData");
        return last<pb::DseGlobalArenaData>();
    }

    /// The holder of the place, as the visit's ladder names it.
    pb::GlobalArenaPlayerData holderOf(int place) {
        request("DceEnterGlobalArena");
        for (const pb::GlobalArenaPlayerData& entry : last<pb::DseGlobalArenaEnemyList>().enemylist()) {
            if (entry.graderank() == place) return entry;
        }
        ADD_FAILURE() << "no holder of place " << place;
        return {};
    }

    void attack(const pb::GlobalArenaPlayerData& target) {
        request("DceGlobalArenaAttack", fmt::format(R"(gradeid: {} graderank: {} uid: "{}")", target.gradeid(),
                                                    target.graderank(), target.uid()));
    }
};

TEST_F(GlobalArenaTest, AWonChallengeTakesThePlaceCoolsDownAndIsReported) {
    const pb::GlobalArenaPlayerData target = holderOf(38);
    attack(target);
    const pb::DseGlobalArenaAttack& reply = last<pb::DseGlobalArenaAttack>();
    ASSERT_EQ(reply.res(), 0);
    ASSERT_TRUE(reply.win());
    EXPECT_EQ(reply.graderank(), 38);
    EXPECT_TRUE(reply.battlestart().has_defplayer());
    const pb::DseAddMail& report = last<pb::DseAddMail>();
    EXPECT_EQ(report.type(), 3);
    EXPECT_EQ(report.mail().paramlist(0), "1");
    EXPECT_EQ(report.mail().paramlist(4), target.uid());

    const pb::DseGlobalArenaData after = record();
    EXPECT_EQ(after.graderank(), 38);
    EXPECT_TRUE(after.attackenable());
    EXPECT_GT(after.attackcd(), 0);
    attack(holderOf(37));
    EXPECT_EQ(last<pb::DseGlobalArenaAttack>().res(), 4);

    request("DceGlobalArenaBuy", "type: 2");
    EXPECT_EQ(last<pb::DseGlobalArenaBuy>().res(), 0);
    EXPECT_FALSE(record().attackenable());
}

TEST_F(GlobalArenaTest, AStaleOpponentOrPlaceIsRefused) {
    pb::GlobalArenaPlayerData target = holderOf(40);
    target.set_uid("2100000999");
    attack(target);
    EXPECT_EQ(last<pb::DseGlobalArenaAttack>().res(), 9);
    target = holderOf(40);
    target.set_graderank(42);
    attack(target);
    EXPECT_EQ(last<pb::DseGlobalArenaAttack>().res(), 9);
}

TEST_F(GlobalArenaTest, BoughtAttemptsAndRefreshesCountAgainstTheirLimits) {
    const int left = record().attacktime();
    request("DceGlobalArenaBuy", "type: 1");
    EXPECT_EQ(last<pb::DseGlobalArenaBuy>().res(), 0);
    EXPECT_EQ(record().attacktime(), left + 1);
    EXPECT_EQ(record().attackcostnum(), 1);

    const int free = record().flushtime();
    for (int use = 0; use < free; ++use) request("DceGlobalArenaEnemyList", "iscost: true");
    EXPECT_EQ(record().flushtime(), 0);
    EXPECT_EQ(record().flushcostnum(), 0);
    request("DceGlobalArenaEnemyList", "iscost: true");
    EXPECT_EQ(last<pb::DseGlobalArenaEnemyList>().res(), 0);
    EXPECT_EQ(record().flushcostnum(), 1);
}

}  // namespace
}  // namespace zorvy::sandbox
