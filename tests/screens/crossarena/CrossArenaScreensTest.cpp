#include <fmt/format.h>

#include "components/Install.h"
#include "core/ServerConfig.h"
#include "core/Time.h"
#include "engine/text/Label.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/PlayerData.h"
#include "protocol/scout.pb.h"
#include "routes/ActivityRoutes.h"
#include "screens/crossarena/GlobalArenaMainLogic.h"
#include "screens/crossarena/Install.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

class CrossArenaScreensTest : public ScreenTest {
protected:
    CrossArenaScreensTest() {
        installComponents();
        installCrossArena();
        ServerConfig::get().ZONE = 8;
        player.level = 70;
        player.name = "本人";
        player.cash = 1000;
        GlobalArenaData::get().init();
    }

    /// The player's record within a running season.
    void pushRecord(std::string_view more) {
        const std::int64_t now = Time::getTime();
        server.push<pb::DseGlobalArenaData>(
            fmt::format("gradelevelid: 201 starttime: {} endtime: {} worshipendtime: {} flushtime: 2 {}", now - 9000,
                        now + 90000, now + 99000, more));
    }

    GlobalArenaMainLogic& openArena() {
        open(route::GlobalArenaMain{});
        settle();
        server.push<pb::DseEnterGlobalArena>("isopen: true gradeid: 5 graderank: 42");
        server.push<pb::DseGlobalArenaEnemyList>(R"(
            enemylist { uid: "2100000007" name: "铁血舰长" level: 70 power: 90000 region: 3 gradeid: 5 graderank: 41 }
            enemylist { uid: "2100000008" name: "北海" level: 65 power: 80000 region: 4 gradeid: 5 graderank: 43 })");
        settle();
        return *dynamic_cast<GlobalArenaMainLogic*>(ViewStack::get().getLogicLvByName("GlobalArenaMainLogic").logic);
    }

    void pushLadder() {
        server.push<pb::DseGlobalArenaEnemyList>(R"(
            enemylist { uid: "2100000007" name: "铁血舰长" level: 70 power: 90000 region: 3 gradeid: 5 graderank: 41 }
            enemylist { uid: "2100000008" name: "北海" level: 65 power: 80000 region: 4 gradeid: 5 graderank: 43 })");
        settle();
    }

    /// From the first card through the formation screen, whose re-read of the opponent finds it unchanged.
    void challengeFirstCard() {
        tap("btn_challenge");
        settle();
        server.push<pb::DseScoutPlayer>(R"(type: 1 uid: "2100000007")");
        settle();
        tap("btn_battle1");
        settle();
        pushLadder();
    }

    PlayerData& player = PlayerData::get();
};

TEST_F(CrossArenaScreensTest, OnlyTheLeadingPlacesOfAGradeBelowTheTopMayPromote) {
    struct Case {
        int rank, topnum;
        bool promote;
    };
    for (const Case each : {Case{0, 40, false}, Case{1, 40, true}, Case{40, 40, true}, Case{41, 40, false},
                            Case{0, 0, false}, Case{1, 0, false}}) {
        EXPECT_EQ(GlobalArenaMainLogic::canPromote(each.rank, each.topnum), each.promote)
            << each.rank << " of " << each.topnum;
    }
}

TEST_F(CrossArenaScreensTest, AnOpenSeasonShowsTheStandingTheLadderAndTheAttempts) {
    pushRecord("gradeid: 5 graderank: 42 attacktime: 3 attackcostnum: 1 score: 30 scoretime: 0");
    GlobalArenaMainLogic& screen = openArena();
    EXPECT_EQ(screen.getPanelType(), GlobalArenaMainLogic::Panel_Challenge);
    EXPECT_EQ(textOf("txt_divisionrank_num"), "42");
    EXPECT_EQ(textOf("txt_battletimes_num"), "3/11");
    EXPECT_EQ(textOf("txt_battlecooldown"), "挑战冷却:----");
    EXPECT_TRUE(shows("[3区]铁血舰长"));
    EXPECT_TRUE(shows("免费2次"));
    EXPECT_FALSE(findShown("btn_battlecooldown"));
    screenshot("crossarena_main");
}

TEST_F(CrossArenaScreensTest, ACoolDownBlocksTheChallengeUntilItIsCleared) {
    pushRecord("gradeid: 5 graderank: 42 attacktime: 3 attackcd: 300 attackenable: true");
    openArena();
    EXPECT_TRUE(findShown("btn_battlecooldown"));
    EXPECT_NE(textOf("txt_battlecooldown"), "挑战冷却:----");
    server.clearSent();
    challengeFirstCard();
    EXPECT_TRUE(shows("挑战冷却中"));
    EXPECT_TRUE(server.sent<pb::DceGlobalArenaAttack>().empty());
    tap("确 认");
    settle();
    EXPECT_EQ(server.lastSent<pb::DceGlobalArenaBuy>().type(), 2);
    server.push<pb::DseGlobalArenaBuy>("res: 0");
    EXPECT_TRUE(shows("清除挑战冷却成功"));
}

TEST_F(CrossArenaScreensTest, WithoutAttemptsTheChallengeOffersToBuyOne) {
    pushRecord("gradeid: 5 graderank: 42 attacktime: 0");
    openArena();
    challengeFirstCard();
    EXPECT_TRUE(shows("挑战次数不足"));
    tap("确 认");
    settle();
    EXPECT_EQ(server.lastSent<pb::DceGlobalArenaBuy>().type(), 1);
}

TEST_F(CrossArenaScreensTest, ASwitchedOffFeatureClosesTheScreenOnce) {
    pushRecord("gradeid: 5 graderank: 42");
    openArena();
    pushRecord("gradeid: 5 graderank: 42 isopen: false");
    pushRecord("gradeid: 5 graderank: 42 isopen: false");
    advance(1);
    EXPECT_FALSE(ViewStack::get().getLogicLvByName("GlobalArenaMainLogic").logic);
}

}  // namespace
}  // namespace zorvy
