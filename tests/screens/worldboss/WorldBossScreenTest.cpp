/*
 * Drives the world boss screen with pushed server messages and a controlled clock, then reads back
 * what the player would see. Each test moves the clock forward to the hour it needs, opens the
 * screen and lets it settle before checking texts, buttons and toasts. The fixture shares the
 * player, the boss data and the recorded prompts, so state can be changed between pushes. Two
 * tests follow behaviour over time: word of a sunk boss held back during a battle, and a cool-down
 * line counted second by second.
 */
#include "components/Install.h"
#include "core/BattleStatus.h"
#include "core/ServerConfig.h"
#include "core/events/BattleEvents.h"
#include "model/modes/WorldBossData.h"
#include "model/player/PlayerData.h"
#include "protocol/world_boss.pb.h"
#include "routes/ActivityRoutes.h"
#include "routes/Router.h"
#include "screens/worldboss/Install.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

class WorldBossScreenTest : public ScreenTest {
protected:
    // The member references below are bound before this body runs, so the fake prompts are in
    // place before the components and the screen are installed.
    WorldBossScreenTest() {
        installComponents();
        installWorldBoss();
        ServerConfig::get().ZONE = 8;
        player.userid = "100";
        player.level = 60;
        player.cash = 1000;
        boss.init();
    }

    /// A time of the test's first day, which starts at noon on the server's clock.
    void goTo(int hour, int minute) {
        // Counted from noon: 20:58 lies 8 hours and 58 minutes on, 32280 seconds after kStartTime.
        // Only the distance from the present clock is advanced, so a test may call this repeatedly
        // as long as its times run forward.
        const double time = kStartTime + (hour - 12) * kSecondsPerHour + minute * 60;
        advance(time - clock.now());
    }

    bool visible(std::string_view name) const { return findShown(name) != nullptr; }

    // Shared by the check that the toast is absent and the one that it came, so the absence cannot
    // pass merely through a different wording.
    static constexpr const char* kSunk = "首领已被击沉，今日活动结束";

    PlayerData& player = PlayerData::get();
    WorldBossData& boss = WorldBossData::get();
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(WorldBossScreenTest, TheScreenFollowsThePhasesTheCoolDownAndTheHosting) {
    goTo(20, 58);
    open(route::WorldBoss{});
    settle();
    server.push<pb::DseWorldBossStatus>("status: 1 bosshp: 100 bosshpmax: 100 buffid: 523");
    settle();
    EXPECT_EQ(textOf("txt_phase"), "状态：即将出现");
    EXPECT_TRUE(visible("btn_fireup"));
    EXPECT_TRUE(shows("巡洋舰对首领伤害加成"));
    EXPECT_TRUE(visible("txt_empty")) << "no ranking yet";

    goTo(21, 1);
    server.push<pb::DseWorldBossStatus>(
        R"(status: 2 bosshp: 40 bosshpmax: 100 player { name: "甲" rank: 1 damage: 60 })");
    // The cool-down is sent as the server second at which it ends, not as a duration.
    const std::int64_t next = static_cast<std::int64_t>(clock.now()) + 30;
    server.push<pb::DseWorldBossJoiner>(fmt::format("damage: 60 rank: 1 challengetime: {}", next));
    settle();
    EXPECT_EQ(textOf("txt_phase"), "状态：战斗中");
    EXPECT_TRUE(shows("40/100"));
    EXPECT_TRUE(shows("甲"));
    EXPECT_EQ(textOf("txt_rank"), "我的排名：1");
    EXPECT_TRUE(visible("btn_clear"));
    EXPECT_EQ(textOf("txt_clear_cost"), "50");
    tap("btn_attack");
    EXPECT_EQ(prompts.lastToast(), "挑战冷却中");

    // The 30 seconds of cool-down are still running here, so btn_clear goes because of the hosting
    // and not because the wait is over.
    server.push<pb::DseWorldBossAutoStatus>("autos: true");
    settle();
    EXPECT_TRUE(visible("btn_auto_off"));
    EXPECT_FALSE(visible("btn_auto"));
    EXPECT_FALSE(visible("btn_clear")) << "the server fights while hosting";

    server.push<pb::DseWorldBossStatus>(R"(status: 3 bosshp: 0 bosshpmax: 100 killer: "甲")");
    settle();
    EXPECT_TRUE(shows("击沉者：甲"));
    EXPECT_EQ(textOf("txt_phase"), "状态：已被击沉");
}

TEST_F(WorldBossScreenTest, FirepowerTellsTheNextLevelsPriceUpToTheCap) {
    goTo(20, 58);
    open(route::WorldBoss{});
    settle();
    server.push<pb::DseWorldBossStatus>("status: 1 bosshp: 100 bosshpmax: 100");
    // The price is that of the step to the next level: free from 0, 50 from 1, 220 from 9, and
    // none at the cap of 10. The attack bonus is that of the level already reached, so level 9
    // shows 90%.
    const std::pair<int, std::string> cases[] = {{0, "免费"}, {1, "50"}, {9, "220"}, {10, "已满级"}};
    for (const auto& [level, price] : cases) {
        server.push<pb::DseWorldBossJoiner>(fmt::format("intensify: {}", level));
        settle();
        EXPECT_EQ(textOf("txt_fireup_cost"), price) << level;
        EXPECT_TRUE(shows(fmt::format("火力强化：{}/10级（攻击+{}%）", level, level * 10))) << level;
    }
}

// The boss sunk while the player's own battle plays is told once that battle has ended, not over it.
TEST_F(WorldBossScreenTest, TheBossSunkDuringABattleIsToldWhenTheBattleEnds) {
    goTo(21, 1);
    server.push<pb::DseWorldBossStatus>("status: 2 bosshp: 40 bosshpmax: 100");
    open(route::WorldBoss{});
    settle();
    BattleStatus::get().isBattle = true;
    server.push<pb::DseWorldBossStatus>(R"(status: 3 bosshp: 0 bosshpmax: 100 killer: "甲")");
    server.push<pb::DseWorldBossJoiner>("damage: 60");
    settle();
    EXPECT_THAT(prompts.takeToasts(), testing::Not(testing::Contains(kSunk))) << "over the battle";

    BattleStatus::get().isBattle = false;
    postEvent(event::Battle_CompletelyExit{});
    settle();
    // Exactly one toast is expected, and the cleared _needShowEnded shows that no further one is
    // left waiting.
    EXPECT_THAT(prompts.takeToasts(), testing::ElementsAre(kSunk));
    EXPECT_FALSE(boss._needShowEnded);
}

// The cool-down line takes a second off in every second of the server's clock, the one after a sync included.
TEST_F(WorldBossScreenTest, TheCoolDownLineFollowsEverySecond) {
    goTo(21, 1);
    server.push<pb::DseWorldBossStatus>("status: 2 bosshp: 40 bosshpmax: 100");
    open(route::WorldBoss{});
    settle();
    // The line counts the second in progress too: with the end at start + 20, it reads 20 at start
    // + 1 though 19 seconds remain, 15 at start + 6, and still 1 at start + 20.
    const auto start = static_cast<std::int64_t>(clock.now()) + 1;
    server.push<pb::DseWorldBossJoiner>(fmt::format("challengetime: {}", start + 20));
    const std::pair<int, bool> instants[] = {{1, false}, {5, true}, {6, false}, {20, true}};
    for (const auto& [second, synced] : instants) {
        // Reached without a frame in its second (the server's clock rounds to the nearest).
        advance(static_cast<double>(start + second) - clock.now() - 0.6);
        // Moves the clock alone from 0.6 seconds before the second to its beginning, so a sync
        // lands before any frame has drawn that second. The 0.4 that follow draw it while rounding
        // still gives the same second.
        clock.advance(static_cast<double>(start + second) - clock.now());
        if (synced) boss.syncTime(Time::getTime());
        advance(0.4);
        EXPECT_EQ(textOf("txt_cooldown"), fmt::format("挑战冷却：{}秒", 21 - second)) << "second " << second;
    }
}

}  // namespace
}  // namespace zorvy
