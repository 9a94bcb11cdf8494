// The modes that follow the time of day, each on a device in the server's zone and on one in UTC.
#include <span>

#include "core/AppControl.h"
#include "core/ServerConfig.h"
#include "core/events/AppEvents.h"
#include "core/events/ContestEvents.h"
#include "model/modes/AnswerData.h"
#include "model/modes/TournamentData.h"
#include "model/modes/WorldBossData.h"
#include "model/player/PlayerData.h"
#include "tables/ContestTables.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;

// What can come in at an instant of a cool-down, before the tick's first look at that second of the server's clock.
enum class Arrival {
    Nothing,
    Record,  ///< the server's record of the player, naming when he may fight again
    Sync,    ///< the phase is worked out again, as a reply or a change of phase does
    Return,  ///< the app comes back from the background, where it went in the second before
};

struct CooldownInstant {
    int second;  ///< from the start of the test's cool-down
    Arrival arrival;
    int secondsLeft;  ///< for the rest of that second
};

// Runs each test twice, with the device at UTC+8 and at UTC, while the server's zone stays at 8.
// The expected values are the same in both runs, so a model that used the device's local hours
// would fail in one of them.
class TimedModesTest : public ModelTest, public testing::WithParamInterface<int> {
protected:
    TimedModesTest() {
        // The device's offset and the server's zone are set before the models are initialised, so
        // no model starts on another zone.
        clock.setUtcOffset(GetParam() * kSecondsPerHour);
        ServerConfig::get().ZONE = 8;
        player.userid = "me";
        tournament.init();
        boss.init();
        quiz.init();
    }

    /// A time of the server's first day, on which the tests start at noon.
    static std::int64_t at(int hour, int minute, int second = 0) {
        return static_cast<std::int64_t>(kStartTime) + (hour - 12) * kSecondsPerHour + minute * 60 + second;
    }

    // Moves the clock without running a frame, so a tick does not see the time in between.
    void goTo(std::int64_t time) { clock.advance(static_cast<double>(time) - clock.now()); }

    /// Walks a cool-down's instants: each is reached without a frame in its second (the server's clock rounds to the
    /// nearest), so that what arrives comes before the tick.
    template <class Arrive, class Read>
    void walkCooldown(std::int64_t start, std::span<const CooldownInstant> instants, Arrive arrive, Read read) {
        for (const CooldownInstant& instant : instants) {
            const std::int64_t time = start + instant.second;
            // Nothing runs in the background: its stay starts in the second of the instant before.
            if (instant.arrival == Arrival::Return) {
                postEvent(event::APP_EnterBackground{});
            } else {
                // The rounding clock enters a second half a second early. Stopping 0.6 before the
                // instant keeps the last frame in the second before, and the jump that follows
                // lands on the instant with no tick having seen it.
                advance(static_cast<double>(time) - clock.now() - 0.6);
            }
            clock.advance(static_cast<double>(time) - clock.now());
            if (instant.arrival == Arrival::Return) {
                // The first frame after the return runs before the check for the home screen, so
                // the stay in the background must be counted once although both follow it.
                nextFrame();
                postEvent(event::Notice_MainUI_Check{});
            } else if (instant.arrival != Arrival::Nothing) {
                arrive(instant.arrival);
            }
            // 0.4 past the instant still rounds to the same second, so the ticks of these frames
            // must not take a second off.
            advance(0.4);
            EXPECT_EQ(read(), instant.secondsLeft) << "second " << instant.second;
        }
    }

    TournamentData& tournament = TournamentData::get();
    WorldBossData& boss = WorldBossData::get();
    AnswerData& quiz = AnswerData::get();
};

INSTANTIATE_TEST_SUITE_P(DeviceZones, TimedModesTest, testing::Values(8, 0));

TEST_P(TimedModesTest, TheKnockoutFollowsItsSchedule) {
    using Step = TournamentStep;
    // Each count runs to the end of the step. The pause is an exception at 11:50: its 600 seconds
    // run to noon, past the start of cd. From 12:40 to the next noon are 23 hours 20 minutes,
    // which is 84000 seconds.
    const std::pair<std::int64_t, TournamentSchedule::Moment> cases[] = {
        {at(11, 50), {Step::null, 600}},   {at(11, 57), {Step::cd, 180}},     {at(12, 0), {Step::fightPickup, 1800}},
        {at(12, 35), {Step::chipin, 120}}, {at(12, 40), {Step::null, 84000}},
    };
    for (const auto& [time, moment] : cases) {
        tournament.syncTime(time);
        EXPECT_EQ(tournament.getStep(), moment) << time;
    }

    tournament.startTita();
    // A record can move the schedule while the tick runs. With the start at 11:58, noon is two
    // minutes into the fights, whereas the default schedule was just opening the seats. The 59 and
    // 61 seconds below lead to 12:02.
    server.push<pb::DseContestData>("applytimehour: 11 starttimehour: 11 starttimemin: 58");
    EXPECT_EQ(tournament.getStepName(), "8强晋级赛");
    EXPECT_EQ(tournament.START_HOUR(), 11);
    skip(59);
    advance(61);
    EXPECT_GT(tournament._curStep, Step::fight8);
}

// A count worked out from the clock holds for the rest of that second of the server's clock (which rounds to the
// nearest), whether the tick starts after it or already runs. Each instant is reached without a frame, as when a
// screen opens or a reply comes in before the tick's first look at the new second.
TEST_P(TimedModesTest, TheKnockoutsCountStartsFromTheSecondOfItsSync) {
    using Step = TournamentStep;
    struct Instant {
        std::int64_t time;
        TournamentSchedule::Moment within, after;
    };
    // The steps change on the full minute, so 12:30:59 has 1 second left and the next second
    // starts fight16 with 60. The pauses count to noon, across midnight too: 23:59:59 is 12 hours
    // and 1 second before it, which is 43201.
    const Instant instants[] = {
        {at(12, 30, 59), {Step::fightUpgradePre, 1}, {Step::fight16, 60}},
        {at(12, 31, 5), {Step::fight16, 55}, {Step::fight16, 54}},
        {at(23, 59, 59), {Step::null, 43201}, {Step::null, 43200}},
        {at(24 + 10, 0), {Step::null, 7200}, {Step::null, 7199}},
    };
    for (const Instant& instant : instants) {
        clock.advance(static_cast<double>(instant.time) - clock.now());
        tournament.syncTime(Time::getTime());
        tournament.startTita();
        advance(0.4);
        EXPECT_EQ(tournament.getStep(), instant.within) << Time::toString(instant.time);
        // Together with the 0.4 this makes 0.6, which rounds up to the next second. The count has
        // to drop by exactly one there.
        advance(0.2);
        EXPECT_EQ(tournament.getStep(), instant.after) << Time::toString(instant.time);
    }
}

TEST_P(TimedModesTest, TheBossCountStartsFromTheSecondOfItsSync) {
    using Phase = WorldBossData::Phase;
    using Step = WorldBossData::STEP;
    struct Instant {
        std::int64_t time;
        Phase within, after;
    };
    // A boundary second still belongs to the phase before it, so each count is one above the plain
    // difference: 20:55 to 21:00 is 300 and reads 301. At 21:00:00 the wait has 1 left, and 900 of
    // the fight start a second later. 23:59:59 to 21:00 is 75601, which reads 75602.
    const Instant instants[] = {
        {at(20, 55), {Step::None, 301}, {Step::CD, 300}},
        {at(21, 5), {Step::Start, 601}, {Step::Start, 600}},
        {at(23, 59, 59), {Step::None, 75602}, {Step::None, 75601}},
        {at(24 + 21, 0), {Step::CD, 1}, {Step::Start, 900}},
    };
    server.push<pb::DseWorldBossStatus>("status: 2 bosshp: 5");
    boss.startTita();
    for (const Instant& instant : instants) {
        clock.advance(static_cast<double>(instant.time) - clock.now());
        boss.syncTime(Time::getTime());
        advance(0.4);
        EXPECT_EQ(boss.getStep(), instant.within) << Time::toString(instant.time);
        advance(0.2);
        EXPECT_EQ(boss.getStep(), instant.after) << Time::toString(instant.time);
    }
}

TEST_P(TimedModesTest, TheBossCooldownEndsOnTheSecondTheServerNames) {
    // Starting half a minute early has the tick already running when the cool-down begins.
    goTo(at(21, 4, 30));
    server.push<pb::DseWorldBossStatus>("status: 2 bosshp: 5");
    boss.startTita();
    const std::int64_t start = at(21, 5);
    // The server names second 20, which still reads 1, so the count is 21 less the second: 16 at
    // 5, 12 at 9. The record repeated at 12 names the same end and gives 9, so it does not start
    // the count anew.
    const CooldownInstant instants[] = {
        {0, Arrival::Record, 21}, {1, Arrival::Nothing, 20}, {5, Arrival::Sync, 16}, {6, Arrival::Nothing, 15},
        {9, Arrival::Return, 12}, {12, Arrival::Record, 9},  {20, Arrival::Sync, 1}, {21, Arrival::Nothing, 0},
    };
    walkCooldown(
        start, instants,
        [&](Arrival arrival) {
            if (arrival == Arrival::Sync) return boss.syncTime(Time::getTime());
            server.push<pb::DseWorldBossJoiner>(fmt::format("challengetime: {}", start + 20));
        },
        [&] { return boss._cdBattle(); });
}

TEST_P(TimedModesTest, TheSeatCooldownEndsFifteenSecondsAfterTheLastChallenge) {
    goTo(at(12, 0));
    tournament.syncTime(Time::getTime());
    tournament.startTita();
    const std::int64_t start = at(12, 1);
    // Here the count is 15 less the seconds since the challenge, without the extra second of the
    // boss: 11 at 4, 1 at 14, 0 at 15. A new sync or a return from the background must agree with
    // the tick.
    const CooldownInstant instants[] = {
        {0, Arrival::Record, 15}, {1, Arrival::Nothing, 14}, {4, Arrival::Sync, 11},    {5, Arrival::Nothing, 10},
        {8, Arrival::Return, 7},  {14, Arrival::Sync, 1},    {15, Arrival::Nothing, 0},
    };
    walkCooldown(
        start, instants,
        [&](Arrival arrival) {
            if (arrival == Arrival::Sync) return tournament.syncTime(Time::getTime());
            server.push<pb::DseContestData>(fmt::format(R"(contestplayers {{ uid: "me" }} lastchallenge: {})", start));
        },
        [&] { return tournament._cdPickupPos(); });
}

TEST_P(TimedModesTest, ALostSeatIsToldOnceTheBattleHasOpened) {
    tournament.syncTime(at(12, 0));
    // The challenge was 10 seconds ago, so 5 of the 15 are left once the home screen is checked.
    // Seats count from 1, which makes the second player's position 2.
    server.push<pb::DseContestData>(fmt::format(
        R"(contestplayers {{ uid: "0" }} contestplayers {{ uid: "me" }} lastchallenge: {})", Time::getTime() - 10));
    EXPECT_EQ(tournament._selfPos, 2);
    postEvent(event::Notice_MainUI_Check{});
    EXPECT_EQ(tournament._cdPickupPos(), 5);

    // While the update is held back, the list without the player brings no dialog, as it would
    // cover the opening battle. A little over three seconds later it is told.
    tournament.delayUpdate(true);
    server.push<pb::DseContestData>(R"(contestplayers { uid: "you" })");
    EXPECT_TRUE(prompts.dialogs.empty());
    advance(3.1);
    EXPECT_EQ(prompts.dialogText(), "您被其他玩家击败，请重新挑战");
}

TEST_P(TimedModesTest, AnUnfinishedRoundIsAskedForTwiceMore) {
    server.push<pb::DseContestData>(R"(contestplayers { uid: "you" })");
    // Each reply shows one player and so an unfinished round, and 2.1 seconds are enough for a
    // repeat to go out. Three replies cause two requests: after the last the model stops asking.
    for (int reply = 0; reply < 3; ++reply) {
        server.push<pb::DseContestFight>(R"(type: 1 playerinfo { uid: "you" })");
        advance(2.1);
    }
    EXPECT_EQ(server.sent<pb::DceContestFight>().size(), 2u);
}

TEST_P(TimedModesTest, EachRefusalOfTheKnockoutTellsItsCode) {
    struct Case {
        // The three kinds of reply are different message types, so each case brings its own
        // function. The same code has its own meaning in each: 3 is an unfinished fight, a support
        // already given, or too few diamonds.
        std::function<void(int)> answer;
        int code;
        std::string text;
    };
    const auto fight = [this](int code) { server.push<pb::DseContestFight>(fmt::format("res: {}", code)); };
    const auto back = [this](int code) { server.push<pb::DseChampionSupport>(fmt::format("res: {}", code)); };
    const auto clear = [this](int code) { server.push<pb::DseClearContestCD>(fmt::format("res: {}", code)); };
    const Case cases[] = {{fight, 1, "未开启"},
                          {fight, 2, "等级不足"},
                          {fight, 3, "战斗未完成"},
                          {fight, 4, ""},
                          {back, 1, "未开启"},
                          {back, 2, "等级不足"},
                          {back, 3, "已支持"},
                          {back, 4, "4强玩家无法参与支持"},
                          {back, 5, "不在竞猜时间内"},
                          {back, 6, "金币不足，是否前往补给？"},
                          {clear, 1, "未开启"},
                          {clear, 2, "等级不足"},
                          {clear, 3, "钻石不足，是否前往充值？"}};
    for (const Case& refusal : cases) {
        refusal.answer(refusal.code);
        const std::vector<std::string> toasts = prompts.takeToasts();
        EXPECT_EQ(toasts.empty() ? prompts.dialogText() : toasts.back(), refusal.text) << refusal.code;
        prompts.dialogs.clear();
    }
}

TEST_P(TimedModesTest, OnlyABracketReplyOf0IsTaken) {
    server.push<pb::DseContestFight>(R"(res: 1 type: 4 playerinfo { uid: "a" })");
    EXPECT_TRUE(tournament._pkgFightFinal.empty());
    EXPECT_EQ(prompts.lastToast(), "未开启");
    // A code below zero is not taken either. It comes with players, so the empty bracket shows the
    // refusal and not a lack of data.
    server.push<pb::DseContestFight>(R"(res: -1 type: 4 playerinfo { uid: "a" } playerinfo { uid: "b" })");
    EXPECT_TRUE(tournament._pkgFightFinal.empty());
    server.push<pb::DseContestFight>(R"(res: 0 type: 4 playerinfo { uid: "a" } playerinfo { uid: "b" })");
    EXPECT_EQ(tournament._pkgFightFinal.size(), 2u);

    // A reply that does not name its step is about the one asked for.
    tournament.reqFightData(TournamentData::Round::Semifinal);
    advance(1);
    ASSERT_EQ(server.lastSent<pb::DceContestFight>().type(), 3);
    // Without a type the three players are filed under the semifinal that was asked for, and they
    // take the place of the two from before.
    server.push<pb::DseContestFight>(R"(playerinfo { uid: "c" } playerinfo { uid: "d" } playerinfo { uid: "e" })");
    EXPECT_EQ(tournament._pkgFightFinal.size(), 3u);
}

TEST_P(TimedModesTest, TheKnockoutsPricesGrowWithTheLevelInWholeGold) {
    // 1000 gold at a factor of 1.0050 a level: 31 levels make 31155 exactly, where a product of doubles falls short.
    PlayerData::get().level = 31;
    // 31 x 1000 is 31000, and the factor adds half a percent of it, 155.
    EXPECT_EQ(TournamentData::goldOf(ContestRewardTemplate::kChallengeCost), 31155);
}

TEST_P(TimedModesTest, TheBossAppearsAgainOnALaterDay) {
    using Step = WorldBossData::STEP;
    server.push<pb::DseWorldBossStatus>("status: 0");
    for (int day = 0; day < 3; ++day) {
        // 20:55:00 still belongs to the pause and 20:55:01 starts the wait, on each of the three
        // days.
        for (const auto& [time, step] : {std::pair{at(20, 55), Step::None}, {at(20, 55, 1), Step::CD}}) {
            boss.syncTime(time + day * kSecondsPerDay);
            EXPECT_EQ(boss.getStep().step, step);
        }
        server.clearSent();
        // The record still says that there is no boss, so the model asks again after 21:00, but
        // five seconds bring three requests and no more. The allowance has to be renewed for the
        // next day, or the second pass would find none.
        for (int second = 1; second < 6; ++second) boss.syncTime(at(21, 0, second) + day * kSecondsPerDay);
        EXPECT_EQ(server.sent<pb::DceWorldBossStatus>().size(), 3u) << day;
    }
}

TEST_P(TimedModesTest, OnceTheHomeSceneIsUpTheBossFollowsTheClock) {
    goTo(at(20, 54, 58));
    postEvent(event::BaseScene_Done{});
    server.push<pb::DseWorldBossStatus>("status: 0");
    // What the opening scene asked for is dropped, so the two requests left belong to the change
    // to the wait at 20:55:01, in this order.
    server.clearSent();
    advance(4);
    EXPECT_EQ(boss.getStep().step, WorldBossData::STEP::CD);
    EXPECT_THAT(server.sentNames(), ElementsAre("DceWorldBossStatus", "DceWorldBossJoiner"));
}

TEST_P(TimedModesTest, ABossKilledEarlyEndsTheEventWithTheNextRecord) {
    Heard<event::WorldBossView> news;
    const auto endings = [&] {
        return std::ranges::count(news, event::WorldBossView::Kind::ended, &event::WorldBossView::kind);
    };
    goTo(at(20, 31, 1));
    server.push<pb::DseWorldBossStatus>(fmt::format("status: 2 bosshp: 5 buffid: 523 starttime: {}", at(20, 30, 45)));
    EXPECT_EQ(boss.getStartTime(), "20:30");
    // The record's start time opens the fight ahead of 21:00, but its end stays: 44 minutes from
    // 20:31:01 is 21:15:01, the same end as in the count test.
    EXPECT_EQ(boss.getStep(), (WorldBossData::Phase{WorldBossData::STEP::Start, 44 * 60}));
    EXPECT_EQ(boss._atkAddedOfTankType, ShipType::Cruiser);
    EXPECT_TRUE(boss.isShowFireUp());

    server.push<pb::DseWorldBossStatus>(R"(status: 3 killer: "x")");
    boss.preIntensify();
    EXPECT_EQ(prompts.lastToast(), "活动已结束");
    // The kill alone refuses further firepower but does not yet announce the end. That waits for
    // the player's own record, which also clears the level: it says 3, and 0 is kept.
    EXPECT_EQ(endings(), 0);
    server.push<pb::DseWorldBossJoiner>("intensify: 3");
    EXPECT_EQ(endings(), 1);
    EXPECT_EQ(boss.getBuffLv(), 0);
}

TEST_P(TimedModesTest, EachFirepowerStepAfterTheFirstIsPricedByTheLevelHeld) {
    goTo(at(20, 31, 1));
    server.push<pb::DseWorldBossStatus>(fmt::format("status: 2 bosshp: 5 starttime: {}", at(20, 30, 45)));
    for (const auto& [level, price] : {std::pair{0, 0}, {1, 50}, {9, 220}}) {
        server.push<pb::DseWorldBossJoiner>(fmt::format("intensify: {}", level));
        server.clearSent();
        // The first step is free, so there is no price to fall short of. For the others one
        // diamond too few sends nothing and the exact price is enough.
        if (price > 0) {
            player.cash = price - 1;
            boss.preIntensify();
            EXPECT_TRUE(server.sent<pb::DceWorldBossIntensify>().empty()) << level;
        }
        player.cash = price;
        boss.preIntensify();
        EXPECT_EQ(server.sent<pb::DceWorldBossIntensify>().size(), 1u) << level;
    }
}

TEST_P(TimedModesTest, TheBossCooldownCountsAStayInTheBackgroundOnceAndIsBoughtOff) {
    server.push<pb::DseWorldBossJoiner>(fmt::format("challengetime: {} relive: 30", Time::getTime() + 600));
    postEvent(event::Notice_MainUI_Check{});
    // The time named is 600 seconds away, yet the count starts at 45, so it is not simply the
    // difference of the two times.
    EXPECT_EQ(boss._cdBattle(), 45);
    postEvent(event::APP_EnterBackground{});
    clock.advance(10);
    postEvent(event::Notice_MainUI_Check{});
    // The second check must not take the same 10 seconds off again: 45 becomes 35, not 25.
    postEvent(event::Notice_MainUI_Check{});
    EXPECT_EQ(boss._cdBattle(), 35);

    player.cash = 320;
    boss.preClearCD();
    EXPECT_THAT(prompts.dialogText(), testing::StartsWith("是否花费320钻石"));
    prompts.pressRight();
    // This call gets no press of its own, yet two requests have gone out: after one confirmation
    // the next purchase does not wait for an answer.
    boss.preClearCD();
    EXPECT_EQ(server.sent<pb::DceWorldBossRelive>().size(), 2u);
}

TEST_P(TimedModesTest, EachRefusalOfTheBossTellsItsCodeAndOtherCodesTellNothing) {
    const std::pair<int, std::string> cases[] = {{1, ""},
                                                 {2, "活动未开启"},
                                                 {3, "挑战冷却中"},
                                                 {4, "挑战倒计时小于5分钟可以进行火力强化"},
                                                 {5, "强化次数已达上限"},
                                                 {6, "钻石不足，是否前往充值？"},
                                                 {7, "等级不足"},
                                                 {8, "挑战开始后，无法进行托管"},
                                                 {9, "已设置托管"},
                                                 {10, "未设置托管"},
                                                 {11, "等级不足"},
                                                 {12, "已设置托管"},
                                                 {13, ""},
                                                 {-1, ""}};
    const auto told = [&](int code) {
        server.push<pb::DseWorldBossAuto>(fmt::format("ret: {}", code));
        const std::vector<std::string> toasts = prompts.takeToasts();
        const std::string said = toasts.empty() ? prompts.dialogText() : toasts.back();
        // Dialogs are cleared after each code, so a silent one cannot be credited with the
        // question of an earlier one.
        prompts.dialogs.clear();
        return said;
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(told(code), text) << code;

    // Once the boss has fallen inside today's window, the event is over rather than not yet open.
    goTo(at(21, 5));
    // The boss is first seen alive inside the window and then dead, which is what turns the text
    // of code 2 from not open to ended.
    server.push<pb::DseWorldBossStatus>(R"(status: 2 bosshp: 10 bosshpmax: 100)");
    server.push<pb::DseWorldBossStatus>(R"(status: 3 bosshp: 0 bosshpmax: 100 killer: "深海霸主")");
    prompts.takeToasts();
    EXPECT_EQ(told(2), "活动已结束");
}

TEST_P(TimedModesTest, HostingIsForTheFewAndEndsWithTheBoss) {
    using Kind = event::WorldBossView::Kind;
    Heard<event::WorldBossView> news;
    const auto told = [&](Kind kind) { return std::ranges::count(news, kind, &event::WorldBossView::kind); };
    player.level = 89;
    boss.preSetAutoBat();
    EXPECT_EQ(prompts.lastToast(), "VIP4或90级以上玩家可以进行托管");

    // Either a VIP level or level 90 opens the hosting. The player gets there by level, from 89 to
    // exactly 90.
    player.level = 90;
    boss.preSetAutoBat();
    EXPECT_THAT(prompts.dialogText(), testing::StartsWith("进行托管后"));
    prompts.pressRight();
    EXPECT_TRUE(server.lastSent<pb::DceWorldBossAuto>().autos());
    // The status may arrive before and after the reply that confirms it. The list of toasts is
    // compared in full, so success is told once for the three messages.
    server.push<pb::DseWorldBossAutoStatus>("autos: true");
    server.push<pb::DseWorldBossAuto>();
    server.push<pb::DseWorldBossAutoStatus>("autos: true");
    EXPECT_THAT(prompts.toasts, ElementsAre("VIP4或90级以上玩家可以进行托管", "设置托管成功"));
    EXPECT_TRUE(boss._isAutoBat);

    server.clearSent();
    // While the battles are hosted the player cannot attack by himself, so no request goes out.
    // The hosted battle's start then arrives unasked, and its gold is added up from the drop list.
    boss.reqAttackBoss();
    EXPECT_TRUE(server.sentNames().empty());
    server.push<pb::DseBattleStart>("type: 12 result: 0 droplist { droplist { type: 3 count: 1500 } }");
    EXPECT_EQ(boss._autoBatGold, 1500);
    EXPECT_EQ(told(Kind::autobat_batStart), 1);

    goTo(at(21, 5));
    server.push<pb::DseWorldBossStatus>("status: 2 bosshp: 5");
    server.push<pb::DseWorldBossStatus>(R"(status: 3 killer: "x")");
    EXPECT_EQ(told(Kind::autobat_bossDead), 1);
    // The boss's death ends the hosting by itself, without a further status from the server.
    EXPECT_FALSE(boss._isAutoBat);
    EXPECT_TRUE(boss._isWorldBossEnded);
}

TEST_P(TimedModesTest, TheQuizScoresBySpeedAndAnswersForALatePlayer) {
    quiz._questionList = {1, 2};
    quiz._curQuestion = 1;
    quiz._hasBreak = AnswerData::Answering::Live;
    EXPECT_EQ(quiz.getAnswerScore(), 0);
    quiz.AnswerCountDown();
    // The first two seconds give the full 10 points, then the score falls: 9 at second 3, and 1 at
    // second 29, the last before the time runs out.
    for (const auto& [second, score] : {std::pair{2, 10}, {3, 9}, {29, 1}}) {
        goTo(at(12, 0, second));
        EXPECT_EQ(quiz.getAnswerScore(), score);
    }
    // The clock passes the 30 seconds of the question with no answer given, so the model sends one
    // itself. The reply then counts as wrong, and the countdown is back at its full 30.
    skip(1.5);
    EXPECT_EQ(server.lastSent<pb::DceQuestionAnswer>().id(), 1);
    server.push<pb::DseQuestionAnswer>();
    EXPECT_THAT(prompts.toasts, ElementsAre("对不起回答错误"));
    EXPECT_EQ(quiz.getCurCountTime(), 30);

    goTo(at(22, 0));
    EXPECT_TRUE(quiz.checkActivityStart());
    // The start is recognised in its very second and no longer one second later.
    goTo(at(22, 0, 1));
    EXPECT_FALSE(quiz.checkActivityStart());
}

TEST_P(TimedModesTest, TheQuizRunsTenMinutesAndItsTimerResumesWhereItWasLeft) {
    quiz.handleTime(at(11, 49, 59));
    EXPECT_TRUE(quiz.checkActivityEnd());
    quiz.handleTime(at(11, 50));
    EXPECT_FALSE(quiz.checkActivityEnd());
    // Reads the full ten minutes, 600, in the opening second.
    EXPECT_EQ(quiz.getTimePassed(), 600);

    quiz.handleTime(at(11, 59, 15));
    EXPECT_TRUE(quiz.checkActivityTime());
    EXPECT_EQ(quiz._curQuestion, 2);
    EXPECT_EQ(quiz.handleTita(), 14);
    EXPECT_EQ(quiz.handleTita(), std::nullopt) << "once a second";

    quiz._countdownTime = 12;
    quiz._outTime = at(11, 59, 55);
    // The clock is at 12:00:00, as handleTime() above was given its time and did not move it. The
    // player left 5 seconds ago with 12 on the timer, so 7 remain. With 15 seconds away the 12 are
    // used up, and a full 30 is given.
    EXPECT_EQ(quiz.getAnswerTime(), 7);
    quiz._outTime = at(11, 59, 45);
    EXPECT_EQ(quiz.getAnswerTime(), 30);

    // 0.6 seconds bring the rounding clock to its next second, so the timer gives a value again:
    // 13 after 14.
    advance(0.6);
    EXPECT_EQ(quiz.handleTita(), 13);
}

TEST_P(TimedModesTest, TheQuestionOpenAtAnExitIsGivenUp) {
    // answertime is compared with the clock: before 12:01 the question is still in progress, after
    // it the quiz is to be resumed.
    quiz._questionRank.set_answerindex(4);
    quiz._questionRank.set_answertime(static_cast<int>(at(12, 1)));
    EXPECT_EQ(quiz.checkAnswerCurState(quiz._questionRank), AnswerData::DayState::InProgress);
    goTo(at(12, 2));
    EXPECT_EQ(quiz.checkAnswerCurState(quiz._questionRank), AnswerData::DayState::ToResume);

    AppControl::get().savingBeforeExit.emit();
    // The signal and these two calls all end up at the same open question. One answer goes out for
    // the three, so it is not given up twice. Its id is the index 4 plus 1.
    quiz.checkAnswerExitGame();
    quiz.checkAnswerExitGame();
    EXPECT_EQ(server.sent<pb::DceQuestionAnswer>().size(), 1u);
    EXPECT_EQ(server.lastSent<pb::DceQuestionAnswer>().id(), 5);
}

}  // namespace
}  // namespace zorvy
