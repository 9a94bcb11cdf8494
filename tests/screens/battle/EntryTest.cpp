/*
 * Checks how battles are entered and left: from the server's start record, from ready records in
 * events, from raid replies, sweeps, replays and shared records. EntryTest adds short one-action
 * battles and a raid reply builder to the battle fixture, while ResultEntryTest puts the real
 * result screens in and repeats its tests at each saved speed step. The tests go through a fixed
 * order of request, reply, playback and exit, and then look at what is left: the scene, the
 * loading cover, the music, the flags in shared managers and the events heard on the way.
 */
#include "components/Install.h"
#include "core/AudioManager.h"
#include "core/Prompts.h"
#include "core/Tutorial.h"
#include "core/UserDefaultHelper.h"
#include "core/events/AppEvents.h"
#include "core/events/ExpeditionEvents.h"
#include "core/events/GrabEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MineEvents.h"
#include "core/events/ViewEvents.h"
#include "model/arena/MineData.h"
#include "model/arena/MineManager.h"
#include "model/battle/BattleLogic.h"
#include "model/modes/ExpeditionData.h"
#include "model/modes/PveData.h"
#include "model/modes/WorldBossData.h"
#include "protocol/escort.pb.h"
#include "protocol/expedition.pb.h"
#include "protocol/gold_island.pb.h"
#include "protocol/replay.pb.h"
#include "routes/PlayerRoutes.h"
#include "screens/battle/TankLogic.h"
#include "screens/battle/WeatherSystem.h"
#include "screens/results/Install.h"
#include "tests/screens/battle/BattleTest.h"
#include "tests/support/Recorders.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

class EntryTest : public BattleTest {
protected:
    // Long frames keep the tests short: a battle of 10 seconds takes 100 steps instead of several
    // hundred.
    EntryTest() { frameTime = .1f; }

    // The options are seed 1, the type, one ship a side and one action. With one ship there are no
    // reserves, and the single action makes for a single attack, which lets a test count attacks
    // to see that a battle was played once.
    static MadeUpBattle shortBattle(int type = BATTLE_TYPE_STAGE) { return MadeUpBattle({1, type, 1, 1}); }

    void playAndLeave() {
        ASSERT_TRUE(playToEnd());
        postEvent(event::Battle_Exit{});
    }

    template <class Reply>
    static Reply raidReply(const MadeUpBattle& battle) {
        // Works for any reply message with these four fields. The players and the battle are
        // copied, so a test may change its reply without touching the battle that it compares
        // against.
        Reply reply;
        *reply.mutable_atk() = battle.start.atkplayer();
        *reply.mutable_dfd() = battle.start.defplayer();
        *reply.mutable_battleinfo() = battle.info;
        reply.set_star(3);
        return reply;
    }
};

/// With the real result screens, at the saved speed step of the parameter.
class ResultEntryTest : public EntryTest, public testing::WithParamInterface<int> {
protected:
    ResultEntryTest() {
        installComponents();
        installResults();
        // The step is saved before the test enters its first battle, so that the battle finds it
        // when it sets its speed.
        UserDefaultHelper::get().setInteger(UserDefaultHelper::KEY::BATTLE_SPEED, GetParam());
    }

    void expectResult(const MadeUpBattle& battle, std::string_view screen) {
        // The time scale is compared after this event, since the opening runs at another pace than
        // the rounds.
        ASSERT_TRUE(runUntilEvent<event::Battle_Hide_Icon>());
        // Saved steps count from 0 and speedFactor() from 1, so the saved step 2 is compared with
        // speedFactor(3).
        EXPECT_EQ(Director::get().getTimeScale(), BattleLogic::speedFactor(GetParam() + 1));
        ASSERT_TRUE(playToEnd());
        // The hit points are read while the result lies over the scene; after Battle_Exit there
        // would be no unit to ask.
        for (const auto& [id, hp] : battle.finalHp) EXPECT_EQ(scene()->findUnit(id)->getHp(), hp) << screen;
        BaseLogic* top = ViewStack::get().getTopLogic();
        // The screen is the middle part of the class name: "PVE_Win" stands for
        // Battle_PVE_Win_ViewLogic. A wrong screen stops the helper here, before it closes
        // something else.
        ASSERT_EQ(top->getClassName(), fmt::format("Battle_{}_ViewLogic", screen));
        top->closeView();
        postEvent(event::Battle_Exit{});
    }
};

// The end of the range is left out, so the steps are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Speeds, ResultEntryTest, testing::Range(0, 3));

TEST_P(ResultEntryTest, EveryBattleFromTheServerEndsOnItsResult) {
    // Each battle type with the family of result screens that it ends on. Several types share one
    // family, such as 1, 2 and 6 on PVE.
    const std::pair<int, const char*> families[] = {{1, "PVE"},   {2, "PVE"},  {3, "Grab"},      {4, "PK"},
                                                    {5, "Oil"},   {6, "PVE"},  {8, "PK"},        {9, "Tournament"},
                                                    {11, "Grab"}, {12, "Oil"}, {14, "GuildWar"}, {15, "Oil"}};
    for (const auto& [type, family] : families) {
        MadeUpBattle battle = shortBattle(type);
        // Turns with the type and the speed step, so that each type is both won and lost over the
        // three runs: type 1 is won at step 0 (1 % 2), lost at step 1 (2 % 2) and won again at
        // step 2.
        const bool won = (type + GetParam()) % 2 == 1;
        // The outcome follows from the stars: none is a defeat, one is enough for a win.
        battle.start.set_star(won ? 1 : 0);
        enter(battle);
        expectResult(battle, fmt::format("{}_{}", family, won ? "Win" : "Lose"));
    }

    // A tournament replay ends without a result screen to close. Its scene is expected to be gone
    // by the end of the playback, with no Battle_Exit from the test.
    enter(shortBattle(BATTLE_TYPE_TOURNAMENT_REPLAY));
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(scene(), nullptr);
}

TEST_P(ResultEntryTest, EveryOtherSourceEndsOnItsResult) {
    const MadeUpBattle battle = shortBattle();
    // Holds pointers into battle, which therefore has to outlive the playbacks below.
    const event::BattleLogReply report{&battle.info, &battle.start.atkplayer(), &battle.start.defplayer(), 3};
    const auto play = [&](const auto& entry, std::string_view screen) {
        postEvent(entry);
        expectResult(battle, screen);
    };
    // The same battle goes through each kind of event, so the hit points to expect stay the same
    // and only the screen differs. In the battle logs the outcome is turned round: three stars are
    // expected on PK_Lose and none on PK_Win.
    play(event::Battle_GuildWar{&battle.info, &battle.start}, "GuildWar_Win");
    play(event::Battle_GlobalArena_Start{&battle.info, &battle.start, {.win = false}}, "GlobalArena_Lose");
    play(event::Battle_MineRob_Battlelog{report}, "PK_Lose");
    play(event::Battle_ArenaOrRob_Battlelog{{report.info, report.atk, report.dfd, 0}}, "PK_Win");
    play(event::Battle_Escort_Battlelog{report}, "PK_Lose");
    pb::GlobalBattleReplyInfo peak;
    *peak.mutable_atkplayer() = *report.atk;
    *peak.mutable_defplayer() = *report.dfd;
    *peak.mutable_battleinfo() = battle.info;
    // This record states its outcome as a flag of its own, where the logs above give stars.
    peak.set_iswin(true);
    play(event::Battle_PeakArena_Battlelog{&peak}, "PK_Peak_Win");
    const auto expedition = raidReply<pb::DseExpeditionAttack>(battle);
    play(event::Battle_Expedition_Start{&expedition}, "Expedition_Win");

    // Listens from before the raid, so that the count below covers the whole of it.
    const Heard<event::MineDataRobCount> minesRobbed;
    postEvent(event::Battle_MineRob_Start{"7"});
    awaitSent<pb::DceRobMineral>();
    auto robbery = raidReply<pb::DseRobMineral>(battle);
    robbery.set_type(BATTLE_TYPE_MINE_ROB);
    server.push(robbery);
    // Checked with no step in between: the event has to come while the reply is being handled, not
    // once the battle plays.
    EXPECT_EQ(minesRobbed.size(), 1u);
    expectResult(battle, "Grab_Win");
    postEvent(event::Battle_EscortAttack_Start{"7"});
    awaitSent<pb::DceEscortBattle>();
    server.push(raidReply<pb::DseEscortBattle>(battle));
    expectResult(battle, "Grab_Win");
}

TEST_F(EntryTest, EveryFailureUncoversTheScreenAndTheNextBattlePlays) {
    // Each entry brings one failure about and checks its toast. The loop below then does the same
    // for them all: nothing of the failed battle may be left, and a normal one must play.
    const std::vector<std::function<void()>> failures{
        [this] {
            request(1);
            server.push<pb::DseBattleStart>("type: 1 result: 8");
            EXPECT_TRUE(shows("石油不足"));
        },
        // A code that the language tables do not word refuses without a toast, whatever its sign.
        [this] {
            request(4);
            server.push<pb::DseBattleStart>("type: 4 result: 4711");
            EXPECT_FALSE(shows("4711"));
        },
        [this] {
            request(1);
            server.push<pb::DseBattleStart>("type: 1 result: -3");
            EXPECT_FALSE(shows("-3"));
        },
        // The boss that has not come up yet, and the one that was sunk while the challenge was on its way.
        [this] {
            request(BATTLE_TYPE_WORLDBOSS, "0");
            server.push<pb::DseBattleStart>("type: 12 result: 2");
            EXPECT_TRUE(shows("世界BOSS尚未出现"));
        },
        [this] {
            WorldBossData& boss = WorldBossData::get();
            request(BATTLE_TYPE_WORLDBOSS, "0");
            // The shared boss data is put into the state after a kill while the challenge is
            // waiting. The same result code 2 as in the case before must now tell of the ended
            // event. The data is reset below, since the cases that follow use the same object.
            boss._pkgInit.set_status(static_cast<int>(WorldBossData::STEP::End));
            boss._pkgInit.set_killer("某人");
            boss._curTimeFlag = WorldBossData::TIME_FLAG::start;
            server.push<pb::DseBattleStart>("type: 12 result: 2");
            EXPECT_TRUE(shows("活动已结束"));
            EXPECT_FALSE(shows("世界BOSS尚未出现"));
            boss._pkgInit.Clear();
            boss._curTimeFlag = WorldBossData::TIME_FLAG::null;
        },
        [this] {
            request(1);
            // The start record arrives without the battle record, so the connection fails with the
            // battle half received.
            server.push(shortBattle().start);
            postEvent(event::Socket_Send_Error{});
        },
        [] {
            // Posted back to back, with no wait for the request: the connection fails before a
            // frame has passed.
            postEvent(event::Battle_Enter{"100101", 1});
            postEvent(event::Socket_Send_Error{});
        },
        [this] {
            request(1);
            postEvent(event::Battle_Exit{});
        },
        // No reply at all: the doors give up.
        [this] {
            request(1);
            advance(31);
        },
        [this] {
            enter(shortBattle());
            ASSERT_TRUE(runUntilEvent<event::Battle_Start_Anim>());
            // The views are cleared away during the opening, when the scene stands and no round
            // has begun.
            postEvent(event::MenuOpt_ClearVO{});
        },
        [this] {
            request(BATTLE_TYPE_TOURNAMENT);
            // Only the start record is pushed, and two seconds pass before the connection fails.
            server.push(shortBattle(BATTLE_TYPE_TOURNAMENT).start);
            advance(2);
            postEvent(event::Socket_Send_Error{});
        },
        [this] {
            postEvent(event::Battle_EscortAttack_Start{"7"});
            awaitSent<pb::DceEscortBattle>();
            // Accepted by its code and stars, but with neither players nor a battle to play.
            server.push<pb::DseEscortBattle>("res: 0 star: 3");
        },
        // A refused raid tells the text of its code, and a code without one no general failure.
        [this] {
            postEvent(event::Battle_MineRob_Start{"7"});
            awaitSent<pb::DceRobMineral>();
            server.push<pb::DseRobMineral>("res: 5");
            EXPECT_TRUE(shows("该金矿正处于保护状态，无法掠夺"));
        },
        [this] {
            postEvent(event::Battle_EscortAttack_Start{"7"});
            awaitSent<pb::DceEscortBattle>();
            server.push<pb::DseEscortBattle>("res: 9");
            EXPECT_FALSE(shows("无法开始战斗(9)"));
        },
    };
    for (const auto& fail : failures) {
        // Each round of the loop adds one result by its closing battle, so the number in the trace
        // is the index of the failing case, counted from 0.
        SCOPED_TRACE(results.size());
        fail();
        // Time for the cover and the scene to go before they are looked for.
        advance(2);
        EXPECT_EQ(scene(), nullptr);
        EXPECT_FALSE(Prompts::get().isLoadingCoverShown());
        EXPECT_FALSE(BattleManager::get().isBattle());

        // Made anew for each failure and after it, so it hears the following battle alone. That
        // battle has one action; a second attack would mean that something of the failed one still
        // plays along.
        const Heard<event::Battle_Play_Attack> attacks;
        enter(shortBattle());
        playAndLeave();
        EXPECT_EQ(attacks.size(), 1u);
    }
}

TEST_F(EntryTest, ReplayAndAgainKeepTheSceneAndGiveTheMusicBack) {
    // Something has to be playing before the battle, or there would be no music to give back at
    // the end.
    AudioManager::get().playBackgroud(ResConfig::AUDIO_PVE_MAP_BG);
    enter(shortBattle(BATTLE_TYPE_GUARD));
    ASSERT_TRUE(playToEnd());
    // The scene's address and its weather are kept to show that the replay and the next battle use
    // the same scene, and that the replay does not draw new weather.
    const BattleViewLogic* first = scene();
    const int weather = WeatherSystem::get().current();

    postEvent(event::Battle_Replay{});
    ASSERT_TRUE(runUntilEvent<event::Battle_Hide_Icon>());
    EXPECT_EQ(AudioManager::get().getMusicName(), ResConfig::AUDIO_BATTLE_NORMAL);
    EXPECT_NE(findShown("pic_replay"), nullptr);
    EXPECT_EQ(WeatherSystem::get().current(), weather);
    ASSERT_TRUE(playToEnd());
    // Still the one request of the first battle: the replay plays the record that is already
    // there.
    EXPECT_EQ(server.sent<pb::DceBattleStart>().size(), 1u);

    // Changes the target that the following Battle_Battle_Again asks for; the request is checked
    // for "8".
    postEvent(event::Battle_Replace{"8", BATTLE_TYPE_GUARD});
    postEvent(event::Battle_Battle_Again{});
    awaitSent<pb::DceBattleStart>();
    EXPECT_EQ(server.lastSent<pb::DceBattleStart>().targetid(), "8");
    answer(shortBattle(BATTLE_TYPE_GUARD));
    ASSERT_TRUE(playToEnd());
    // The replay's mark has to go again when a battle is fought anew in the same scene.
    EXPECT_EQ(findShown("pic_replay"), nullptr);
    EXPECT_EQ(scene(), first);
    // One for the battle, one for its replay and one for the second battle.
    EXPECT_EQ(results.size(), 3u);
    EXPECT_EQ(AudioManager::get().getMusicName(), ResConfig::AUDIO_PVE_MAP_BG);
}

TEST_F(EntryTest, FoughtAndSweptBattlesCountForMissionsButSharedOnesAndSweepsWithoutRunsDoNot) {
    const Heard<event::BatteRobberySweep> robberies;
    enter(shortBattle(BATTLE_TYPE_ROBBERY));
    playAndLeave();
    // A sweep that the server stopped short counts the runs that it did fight.
    for (const char* reply :
         {"battlelist { type: 3 } battlelist { type: 3 }", "ret: 6 battlelist { type: 3 }", "ret: 6"}) {
        // Each sweep asks for ten runs, and the replies hold two, one and none. The last one
        // reports nothing, so the three sweeps give two events.
        postEvent(event::Battle_Sweep{"7", BATTLE_TYPE_ROBBERY, 10});
        awaitSent<pb::DceBattleStart>();
        server.push<pb::DseBattleStartBySweep>(reply);
    }
    pb::DseBattleReply shared;
    // A shared record has the type of a robbery as well, but was not fought now and must not
    // count.
    shared.set_battletype(BATTLE_TYPE_ROBBERY);
    shared.mutable_defender()->set_name("海盗|");
    postEvent(event::Battle_Play_Record{&shared});
    playAndLeave();

    // One fought battle and two sweeps with runs, in that order. The size is asserted first
    // because the entries are read by index below.
    ASSERT_EQ(robberies.size(), 3u);
    EXPECT_EQ(robberies[1].count, 2);
    EXPECT_EQ(robberies[2].count, 1);
    // The shared record was the last to be played. Its defender came as "海盗|", and the bar at the
    // end has been cut off.
    EXPECT_EQ(BattleManager::get()._dseBattleStart.message.defplayer().name(), "海盗");
}

TEST_F(EntryTest, ASweepThatTheServerTurnsDownWithAStartRecordSaysWhyInASweepsWords) {
    const Heard<event::Battle_Exit> exits;
    postEvent(event::Battle_Sweep{"100105", BATTLE_TYPE_STAGE, 1});
    awaitSent<pb::DceBattleStart>();
    // The sweep is answered with the record of a normal start. Its code 2 is worded for a sweep
    // here, and for a challenge at the end of this test.
    server.push<pb::DseBattleStart>("type: 1 result: 2");
    EXPECT_TRUE(shows("等级不足，无法扫荡"));
    EXPECT_EQ(exits.size(), 0u) << "no battle was open";
    advance(3);
    // The refusal ended the sweep: a later sweep reply is not taken for it.
    const Heard<event::Battle_Sweep_Result> results;
    server.push<pb::DseBattleStartBySweep>("battlelist { type: 1 }");
    // The local listener is meant here, which hides the fixture's list of results within this
    // test.
    EXPECT_EQ(results.size(), 0u);

    // The same code after a plain request: the wording follows the request that is open, and the
    // sweep has left nothing behind.
    request(1);
    server.push<pb::DseBattleStart>("type: 1 result: 2");
    EXPECT_TRUE(shows("等级不足，无法挑战该关卡"));
}

TEST_F(EntryTest, OnlyAMinesOwnerIsNamedFromTheSearchAndANamelessEscortStaysUnnamed) {
    pb::DseRecommandMineral search;
    search.add_recommandlist()->set_name("金矿主");
    MineData::get().setRecommandData(search);
    // The search list has one entry, and with _cur_rob at 1 its name is the one expected below.
    MineManager::get()._cur_rob = 1;
    // The reply is taken by value, so clearing the name changes this copy. The request parameter
    // is there for its type, which tells awaitSent() what to wait for.
    const auto raid = [this](auto reply, auto request, const auto& start) {
        start();
        awaitSent<decltype(request)>();
        reply.mutable_dfd()->clear_name();
        server.push(reply);
        EXPECT_TRUE(runUntilEvent<event::Battle_Hide_Icon>());
        // Read while the battle still plays, since the label goes with the scene.
        const std::string name = textOf("npcname");
        playAndLeave();
        return name;
    };
    // Both raids lose the defender's name in the same way, and the search data is still set for
    // the second. The mine takes its owner's name from it, while the escort must show "-" and not
    // borrow the mine owner's.
    EXPECT_EQ(raid(raidReply<pb::DseRobMineral>(shortBattle()), pb::DceRobMineral{},
                   [] { postEvent(event::Battle_MineRob_Start{"7"}); }),
              "金矿主");
    EXPECT_EQ(raid(raidReply<pb::DseEscortBattle>(shortBattle()), pb::DceEscortBattle{},
                   [] { postEvent(event::Battle_EscortAttack_Start{"7"}); }),
              "-");
}

// A popup that came up during the battle lies beneath its result on the stack, and takes the result along as it
// closes. The sea would stand with nothing on it and nothing to leave it by.
TEST_F(EntryTest, AResultTakenAlongByAPopupBeneathItTakesTheBattleWithIt) {
    installComponents();
    installResults();
    // No ships and no actions, so the battle goes from its opening to its end without a round.
    MadeUpBattle empty({.type = BATTLE_TYPE_GUILDBATTLE, .shipsASide = 0, .actions = 0});
    empty.start.set_star(0);
    postEvent(event::Battle_GuildWar{&empty.info, &empty.start});
    ASSERT_TRUE(runUntilEvent<event::Battle_Start_Anim>());
    // Opened after the scene has come up and before the result, which puts it between the two on
    // the stack.
    askToConfirm("?", {});
    ASSERT_TRUE(playToEnd());
    ASSERT_EQ(ViewStack::get().getTopLogic()->getClassName(), "Battle_GuildWar_Lose_ViewLogic");

    const Heard<event::Battle_CompletelyExit> exits;
    // Found by name because the result lies on top of it; closing the top view would close the
    // result itself.
    ViewStack::get().getLogicLvByName("CommonDialogViewLogic").logic->closeView();
    advance(1);
    EXPECT_EQ(scene(), nullptr);
    EXPECT_FALSE(BattleManager::get().isBattle());
    EXPECT_EQ(exits.size(), 1u);

    // Its own ways out still go on to what they lead to.
    MadeUpBattle lost = shortBattle(BATTLE_TYPE_ARENA);
    lost.start.set_star(0);
    enter(lost);
    ASSERT_TRUE(playToEnd());
    // The replay leaves the result by its own button. The count of exits below stays at the one
    // from before, so this way out must not end the battle.
    tap("button_replay");
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(exits.size(), 1u);
    EXPECT_EQ(ViewStack::get().getTopLogic()->getClassName(), "Battle_PK_Lose_ViewLogic");
}

TEST_F(EntryTest, ALevelUpWaitsForTheEndOfAStage) {
    const Opened<route::PersonLevelUp> popups;
    // Marks a level-up as waiting. The daily battle has to leave the mark alone, so that the stage
    // after it can still show the popup.
    PveData::get()._bIsUserLevelIp = true;
    enter(shortBattle(BATTLE_TYPE_DAILY));
    playAndLeave();
    EXPECT_TRUE(popups.empty());
    enter(shortBattle(BATTLE_TYPE_STAGE));
    playAndLeave();
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(EntryTest, AnExpeditionsRepeatIsStillKnownAsOneAfterItsLineUpHasClosed) {
    // Plays the part of the line-up screen: it clears the flag as it closes, and then calls back
    // to go on. The flag has to be true again at the end, so its value must be kept from before
    // the closing.
    const Subscription lineUp = EventSystem::get().registerEventListener<event::Expedition_Formation_Close>(
        [](const event::Expedition_Formation_Close& request) {
            ExpeditionData::get().setBattleAgainFlag(false);
            request.callback();
        });
    const Heard<event::Expedition_Win_Close> victoryClosings;
    ExpeditionData::get().setBattleAgainFlag(true);
    const auto attack = raidReply<pb::DseExpeditionAttack>(shortBattle());
    postEvent(event::Battle_Expedition_Start{&attack});
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(victoryClosings.size(), 1u);
    EXPECT_TRUE(ExpeditionData::get().getBattleAgainFlag());
}

TEST_F(EntryTest, TheTutorialHoldsTheFirstRoundBack) {
    // A tutorial that says that this is the first battle, put in place of the usual one for this
    // run.
    struct AtFirstBattle : Tutorial {
        bool isFirstBattle() const override { return true; }
    };
    run.provide<Tutorial>(std::make_unique<AtFirstBattle>());
    BattleLogic::get().PauseOnBattleStart(true);
    const Heard<event::Battle_Play_Attack> attacks;
    enter(shortBattle());
    ASSERT_TRUE(runUntilEvent<event::Guide_Next>());
    // Two seconds are given for a round to begin on its own; none may, since the battle waits for
    // the tutorial.
    advance(2);
    EXPECT_TRUE(attacks.empty());
    // The tutorial's signal to go on, after which the battle must play through as usual.
    postEvent(event::Battle_Play_Round{});
    EXPECT_TRUE(playToEnd());
}

}  // namespace
}  // namespace zorvy
