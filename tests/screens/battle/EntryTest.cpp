#include "core/AudioManager.h"
#include "core/Prompts.h"
#include "core/Tutorial.h"
#include "core/events/AppEvents.h"
#include "core/events/GrabEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MineEvents.h"
#include "model/battle/BattleLogic.h"
#include "model/modes/PveData.h"
#include "protocol/escort.pb.h"
#include "protocol/expedition.pb.h"
#include "protocol/gold_island.pb.h"
#include "protocol/replay.pb.h"
#include "routes/PlayerRoutes.h"
#include "screens/battle/WeatherSystem.h"
#include "tests/screens/battle/BattleTest.h"
#include "tests/support/Recorders.h"

namespace zorvy {
namespace {

class EntryTest : public BattleTest {
protected:
    EntryTest() { frameTime = .1f; }

    static MadeUpBattle shortBattle(int type = BATTLE_TYPE_STAGE) { return MadeUpBattle({1, type, 1, 1}); }

    void playAndLeave() {
        ASSERT_TRUE(playToEnd());
        postEvent(event::Battle_Exit{});
    }

    template <class Reply>
    static Reply raidReply(const MadeUpBattle& battle) {
        Reply reply;
        *reply.mutable_atk() = battle.start.atkplayer();
        *reply.mutable_dfd() = battle.start.defplayer();
        *reply.mutable_battleinfo() = battle.info;
        reply.set_star(3);
        return reply;
    }
};

TEST_F(EntryTest, EveryBattleFromTheServerEndsOnItsResult) {
    std::vector<Result> expected;
    for (const int type : {1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 15}) {
        MadeUpBattle battle = shortBattle(type);
        battle.start.set_star(type % 2);
        enter(battle);
        playAndLeave();
        expected.push_back({type, type % 2 == 1});
    }
    EXPECT_EQ(results, expected);

    enter(shortBattle(BATTLE_TYPE_TOURNAMENT_REPLAY));
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(scene(), nullptr);
}

TEST_F(EntryTest, EveryOtherSourceEndsOnItsResult) {
    MadeUpBattle battle = shortBattle();
    const event::BattleLogReply report{&battle.info, &battle.start.atkplayer(), &battle.start.defplayer(), 3};
    const auto play = [this](const auto& entry) {
        postEvent(entry);
        playAndLeave();
    };
    play(event::Battle_GuildWar{&battle.info, &battle.start});
    play(event::Battle_GlobalArena_Start{&battle.info, &battle.start, {.win = false}});
    play(event::Battle_MineRob_Battlelog{report});
    play(event::Battle_ArenaOrRob_Battlelog{{report.info, report.atk, report.dfd, 0}});
    play(event::Battle_Escort_Battlelog{report});
    pb::GlobalBattleReplyInfo peak;
    peak.set_iswin(true);
    play(event::Battle_PeakArena_Battlelog{&peak});
    const auto expedition = raidReply<pb::DseExpeditionAttack>(battle);
    play(event::Battle_Expedition_Start{&expedition});

    const Heard<event::MineDataRobCount> minesRobbed;
    postEvent(event::Battle_MineRob_Start{"7"});
    awaitSent<pb::DceRobMineral>();
    auto robbery = raidReply<pb::DseRobMineral>(battle);
    robbery.set_type(BATTLE_TYPE_MINE_ROB);
    server.push(robbery);
    EXPECT_EQ(minesRobbed.size(), 1u);
    playAndLeave();
    postEvent(event::Battle_EscortAttack_Start{"7"});
    awaitSent<pb::DceEscortBattle>();
    server.push(raidReply<pb::DseEscortBattle>(battle));
    playAndLeave();

    const std::vector<Result> expected{{13, true},  {16, false}, {101, false}, {102, true}, {20, false},
                                       {110, true}, {17, true},  {100, true},  {19, true}};
    EXPECT_EQ(results, expected);
}

TEST_F(EntryTest, EveryFailureUncoversTheScreenAndTheNextBattlePlays) {
    const std::vector<std::function<void()>> failures{
        [this] {
            request(1);
            server.push<pb::DseBattleStart>("type: 1 result: 8");
            EXPECT_TRUE(shows("石油不足"));
        },
        [this] {
            request(4);
            server.push<pb::DseBattleStart>("type: 4 result: 4711");
        },
        [this] {
            request(1);
            server.push(shortBattle().start);
            postEvent(event::Socket_Send_Error{});
        },
        [] {
            postEvent(event::Battle_Enter{"100101", 1});
            postEvent(event::Socket_Send_Error{});
        },
        [this] {
            request(1);
            postEvent(event::Battle_Exit{});
        },
        [this] {
            request(BATTLE_TYPE_TOURNAMENT);
            server.push(shortBattle(BATTLE_TYPE_TOURNAMENT).start);
            advance(2);
            postEvent(event::Socket_Send_Error{});
        },
        [this] {
            postEvent(event::Battle_EscortAttack_Start{"7"});
            awaitSent<pb::DceEscortBattle>();
            server.push<pb::DseEscortBattle>("res: 0 star: 3");
        },
    };
    for (const auto& fail : failures) {
        SCOPED_TRACE(results.size());
        fail();
        advance(2);
        EXPECT_EQ(scene(), nullptr);
        EXPECT_FALSE(Prompts::get().isLoadingCoverShown());
        EXPECT_FALSE(BattleManager::get().isBattle());

        const Heard<event::Battle_Play_Attack> attacks;
        enter(shortBattle());
        playAndLeave();
        EXPECT_EQ(attacks.size(), 1u);
    }
}

TEST_F(EntryTest, ReplayAndAgainKeepTheSceneAndGiveTheMusicBack) {
    AudioManager::get().playBackgroud(ResConfig::AUDIO_PVE_MAP_BG);
    enter(shortBattle(BATTLE_TYPE_GUARD));
    ASSERT_TRUE(playToEnd());
    const BattleViewLogic* first = scene();
    const int weather = WeatherSystem::get().current();

    postEvent(event::Battle_Replay{});
    ASSERT_TRUE(runUntilEvent<event::Battle_Hide_Icon>());
    EXPECT_EQ(AudioManager::get().getMusicName(), ResConfig::AUDIO_BATTLE_NORMAL);
    EXPECT_NE(findShown("pic_replay"), nullptr);
    EXPECT_EQ(WeatherSystem::get().current(), weather);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(server.sent<pb::DceBattleStart>().size(), 1u);

    postEvent(event::Battle_Replace{"8", BATTLE_TYPE_GUARD});
    postEvent(event::Battle_Battle_Again{});
    awaitSent<pb::DceBattleStart>();
    EXPECT_EQ(server.lastSent<pb::DceBattleStart>().targetid(), "8");
    answer(shortBattle(BATTLE_TYPE_GUARD));
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(findShown("pic_replay"), nullptr);
    EXPECT_EQ(scene(), first);
    EXPECT_EQ(results.size(), 3u);
    EXPECT_EQ(AudioManager::get().getMusicName(), ResConfig::AUDIO_PVE_MAP_BG);
}

TEST_F(EntryTest, FoughtAndSweptBattlesCountForMissionsButSharedOnesDoNot) {
    const Heard<event::BatteRobberySweep> robberies;
    enter(shortBattle(BATTLE_TYPE_ROBBERY));
    playAndLeave();
    postEvent(event::Battle_Sweep{"7", BATTLE_TYPE_ROBBERY, 10});
    awaitSent<pb::DceBattleStart>();
    server.push<pb::DseBattleStartBySweep>("battlelist { type: 3 } battlelist { type: 3 }");
    pb::DseBattleReply shared;
    shared.set_battletype(BATTLE_TYPE_ROBBERY);
    shared.mutable_defender()->set_name("海盗|");
    postEvent(event::Battle_Play_Record{&shared});
    playAndLeave();

    ASSERT_EQ(robberies.size(), 2u);
    EXPECT_EQ(robberies[1].count, 2);
    EXPECT_EQ(BattleManager::get()._dseBattleStart.message.defplayer().name(), "海盗");
}

TEST_F(EntryTest, ALevelUpWaitsForTheEndOfAStage) {
    const Opened<route::PersonLevelUp> popups;
    PveData::get()._bIsUserLevelIp = true;
    enter(shortBattle(BATTLE_TYPE_DAILY));
    playAndLeave();
    EXPECT_TRUE(popups.empty());
    enter(shortBattle(BATTLE_TYPE_STAGE));
    playAndLeave();
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(EntryTest, TheTutorialHoldsTheFirstRoundBack) {
    struct AtFirstBattle : Tutorial {
        bool isFirstBattle() const override { return true; }
    };
    run.provide<Tutorial>(std::make_unique<AtFirstBattle>());
    BattleLogic::get().PauseOnBattleStart(true);
    const Heard<event::Battle_Play_Attack> attacks;
    enter(shortBattle());
    ASSERT_TRUE(runUntilEvent<event::Guide_Next>());
    advance(2);
    EXPECT_TRUE(attacks.empty());
    postEvent(event::Battle_Play_Round{});
    EXPECT_TRUE(playToEnd());
}

}  // namespace
}  // namespace zorvy
