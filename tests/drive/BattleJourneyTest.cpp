// The sandbox's own fights, through the real wire and playback to the real result screens.

#include "core/UserDefaultHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/BattlePlaybackEvents.h"
#include "engine/scene/Director.h"
#include "model/battle/BattleLogic.h"
#include "model/battle/BattleManager.h"
#include "model/guild/GuildBossManager.h"
#include "model/modes/PveData.h"
#include "net/NetMessageSystem.h"
#include "screens/battle/BattleViewLogic.h"
#include "screens/battle/TankLogic.h"
#include "tests/drive/JourneyTest.h"
#include "tests/support/Recorders.h"
#include "tools/drive/SceneView.h"
#include "tools/sandbox/core/Calendar.h"
#include "ui/prompts/LoadingViewLogic.h"

namespace zorvy::drive {
namespace {

constexpr const char* kStrongestPlayer = "100000000101";
constexpr const char* kWeakestPlayer = "100000000130";

// Takes sandbox fights from their start back to the main view. A test calls enter, watchToTheEnd
// and leaveResult in that order, since each relies on the screen that the step before it brings
// up.
class BattleJourneyTest : public JourneyTest {
protected:
    void SetUp() override {
        // SetUp runs on the finished object, so a derived fixture's startTime is the one used
        // here. In a constructor the base version would be called.
        start({.player = sandbox::PlayerKind::Veteran, .startTime = startTime(), .framesPerSecond = 10});
        play("login");
    }

    /// The day's morning, unless a fight of set hours needs another.
    virtual std::optional<int> startTime() const { return std::nullopt; }

    static void enter(int type, const std::string& target) {
        // Robbing a mine and attacking an escort have start events of their own. The other types
        // share Battle_Enter, which carries the type with it.
        if (type == BATTLE_TYPE_MINE_ROB) return postEvent(event::Battle_MineRob_Start{target, target});
        if (type == BATTLE_TYPE_ESCORT) return postEvent(event::Battle_EscortAttack_Start{target});
        postEvent(event::Battle_Enter{target, type});
    }

    void watchToTheEnd() {
        // The request has to travel to the sandbox and back before the battle scene exists, so
        // frames must pass first.
        ASSERT_TRUE(rig->passUntil([] { return !findNodes("BattleViewLogic").empty(); }));
        // Held as a Ref because the units are looked up only after the whole fight has been
        // played.
        const Ref<BattleViewLogic> scene(dynamic_cast<BattleViewLogic*>(findNodes("BattleViewLogic")[0]->getOwner()));
        // Listening must begin before further frames pass, or the end of the battle could be
        // missed.
        const Heard<event::Battle_End> ends;
        ASSERT_TRUE(rig->passUntil([&ends] { return !ends.empty(); }, 900));

        // Walks the record in playing order and lets later entries overwrite earlier ones. A unit
        // hit down to 80 and later to 35 is left with 35, which the scene must show at the end.
        std::map<std::string, int> finalHp;
        for (const pb::BattleRound& round : BattleLogic::get()._battleInfo.roundlist()) {
            for (const pb::BattleAction& action : round.actionlist()) {
                for (const pb::BattleUnit& target : action.targetlist()) finalHp[target.id()] = target.hp();
            }
        }
        // Without this an empty record would pass, as the loop below would have nothing to
        // compare.
        EXPECT_FALSE(finalHp.empty());
        for (const auto& [id, hp] : finalHp) {
            // The assertion also keeps the next line from using a unit that was not found.
            ASSERT_TRUE(scene->findUnit(id)) << id;
            EXPECT_EQ(scene->findUnit(id)->getHp(), hp) << id;
        }
    }

    // Expects the named result screen, leaves it by its base button and checks that the battle
    // scene has gone and the main view is back. The next fight can then start from a known place.
    void leaveResult(std::string_view screen) {
        play(fmt::format("expect {}\nsleep 3\ntap btn_base\nexpect-closed BattleViewLogic\nexpect MainViewLogic",
                         screen));
    }
};

TEST_F(BattleJourneyTest, EveryTypePlaysToItsResultWithTheRecordsHitPoints) {
    const struct {
        int type;
        const char* target;
        // The middle part of the result screen's name, which is completed below with Win or Lose.
        // Several battle types share one screen.
        const char* family;
    } battles[] = {
        {BATTLE_TYPE_STAGE, "100106", "PVE"},
        {BATTLE_TYPE_ADVSTAGE, "100001", "PVE"},
        {BATTLE_TYPE_DAILY, "4", "PVE"},
        {BATTLE_TYPE_GUARD, "36", "Oil"},
        {BATTLE_TYPE_GUILDBOSS, "0", "Oil"},
        {BATTLE_TYPE_ENEMY, kStrongestPlayer, "PK"},
        {BATTLE_TYPE_MINE_ROB, kWeakestPlayer, "Grab"},
        {BATTLE_TYPE_ESCORT, kWeakestPlayer, "Grab"},
        {BATTLE_TYPE_GUILDBATTLE, kWeakestPlayer, "GuildWar"},
    };
    int speed = 0;
    for (const auto& battle : battles) {
        // Adds the battle type to each failure message, since all the fights run through the same
        // lines.
        SCOPED_TRACE(battle.type);
        // Gives the speeds 1, 2, 0 and so on in turn, so the nine battles meet each of the three
        // values three times.
        UserDefaultHelper::get().setInteger(UserDefaultHelper::KEY::BATTLE_SPEED, ++speed % 3);
        if (battle.type == BATTLE_TYPE_GUILDBOSS) {
            // The guild boss is fought only once an officer has opened it.
            pb::DceGuildBossOpen open;
            open.set_index(1);
            sendRequest(open);
            // Sending the request is not enough. The fight may start only once the manager knows
            // that the boss is open.
            ASSERT_TRUE(rig->passUntil([] { return GuildBossManager::get().isGuildBossAttack(); }));
        }
        enter(battle.type, battle.target);
        // A failed ASSERT leaves only the helper it stands in. This wrapper ends the test as well,
        // so that no later battle starts from a broken screen.
        ASSERT_NO_FATAL_FAILURE(watchToTheEnd());
        // The outcome is read from the start message, where at least one star means a win. The
        // test thus checks that the right screen appears without fixing who wins.
        const bool won = BattleManager::get()._dseBattleStart.message.star() > 0;
        ASSERT_NO_FATAL_FAILURE(
            leaveResult(fmt::format("Battle_{}_{}_ViewLogic", battle.family, won ? "Win" : "Lose")));
    }
}

/// The world boss is fought only in its evening hours.
class WorldBossJourneyTest : public BattleJourneyTest {
    std::optional<int> startTime() const override { return sandbox::parseTime("2017-11-15 21:00"); }
};

TEST_F(WorldBossJourneyTest, AChallengePlaysToItsResultWithTheRecordsHitPoints) {
    enter(BATTLE_TYPE_WORLDBOSS, "0");
    ASSERT_NO_FATAL_FAILURE(watchToTheEnd());
    const bool won = BattleManager::get()._dseBattleStart.message.star() > 0;
    leaveResult(fmt::format("Battle_Oil_{}_ViewLogic", won ? "Win" : "Lose"));
}

/// The knockout's seats, by their number, are fought for just before noon.
class KnockoutJourneyTest : public BattleJourneyTest {
    std::optional<int> startTime() const override { return sandbox::parseTime("2017-11-15 12:28"); }
};

TEST_F(KnockoutJourneyTest, ASeatBattlePlaysToItsResultWithTheRecordsHitPoints) {
    // The target is the number of a seat here, not the id of a player.
    enter(BATTLE_TYPE_TOURNAMENT, "1");
    ASSERT_NO_FATAL_FAILURE(watchToTheEnd());
    const bool won = BattleManager::get()._dseBattleStart.message.star() > 0;
    leaveResult(fmt::format("Battle_Tournament_{}_ViewLogic", won ? "Win" : "Lose"));
}

TEST_F(BattleJourneyTest, AVictoryLeadsThroughStatisticsAndReplayToTheNextStage) {
    // Must come before the battle starts, so that the later expect-player lines have earlier
    // amounts to compare with.
    play("remember oil gold");
    PveData::get().reqBattleStart(100101);
    // The replay runs from the result screen and leads back to it. Fighting on after stage 100101
    // must then ask for 100102, the next stage.
    play(R"(wait button_skip
            tap button_skip
            wait Battle_PVE_Win_ViewLogic
            expect-player gold up
            tap Button_battle_statistics
            expect Text_des_1 "我方伤害"
            tap Button_close
            tap button_replay
            wait button_skip
            tap button_skip
            wait Battle_PVE_Win_ViewLogic
            expect-player oil -5
            tap button_battleagain
            expect-sent DceBattleStart { targetID: "100102" }
            wait Battle_PVE_Win_ViewLogic
            tap btn_base
            expect-closed BattleViewLogic
            expect MainViewLogic)");
}

// The next battle's doors close over the result screen, which goes only once they have shut: the sea of the battle
// beneath, which it no longer dims, shows in no frame between the two.
TEST_F(BattleJourneyTest, FightingOnTheDoorsCloseOverTheResultScreenBeforeItGoes) {
    PveData::get().reqBattleStart(100101);
    play("wait button_skip\ntap button_skip\nwait Battle_PVE_Win_ViewLogic\nsleep 1");
    int watched = 0;
    int bare = 0;
    bool shut = false;
    bool opening = false;
    // Any handler already in place is kept, called first within the new one and put back
    // afterwards.
    const std::function<void()> before = rig->onFrame;
    rig->onFrame = [&] {
        if (before) before();
        const LoadingViewLogic& doors = LoadingViewLogic::get();
        // Stays true once the doors have been seen shut, even after they open again.
        shut = shut || doors.isShut();
        // Doors that are no longer shown after having been shut are on their way out. From then on
        // the new battle may be seen, so frames are no longer counted.
        opening = opening || (shut && !doors.isShow());
        if (opening) return;
        ++watched;
        // A frame is bare when the result screen has gone while the doors are not shut, which
        // would leave the sea of the old battle in view.
        if (findNodes("Battle_PVE_Win_ViewLogic").empty() && !doors.isShut()) ++bare;
    };
    play("tap button_battleagain\nexpect-sent DceBattleStart { targetID: \"100102\" }\nsleep 1");
    // The handler refers to local variables of this test, so it must be taken out before they go
    // out of scope.
    rig->onFrame = before;
    EXPECT_TRUE(shut);
    // Guards against a pass in which hardly a frame was looked at and the count of bare ones
    // stayed 0 for that reason.
    EXPECT_GT(watched, 2);
    EXPECT_EQ(bare, 0) << "frames of the sea without the result screen or the doors over it";
    // Lets the second battle reach its result, which shows that fighting on led to a playable
    // fight.
    play("wait Battle_PVE_Win_ViewLogic");
}

TEST_F(BattleJourneyTest, ARefusalOrADroppedSocketLeavesAUsableScreenAndTheNextBattlePlays) {
    // The sandbox is expected to refuse this stage. No battle scene may remain, and the main view
    // must be there again.
    enter(BATTLE_TYPE_STAGE, "298013");
    play("sleep 3\nexpect-closed BattleViewLogic\nexpect MainViewLogic");

    enter(BATTLE_TYPE_STAGE, "100101");
    // Cuts the connection right after the request, then takes the reconnect button. The player
    // must land in the main view, not in a half-started battle.
    play(R"(sandbox drop
            tap "重新连接"
            expect-closed BattleViewLogic
            expect MainViewLogic
            sleep 2)");

    // After both failures a complete fight must still play, which shows that neither left anything
    // behind that blocks the next one.
    enter(BATTLE_TYPE_ENEMY, kWeakestPlayer);
    ASSERT_NO_FATAL_FAILURE(watchToTheEnd());
    // Shares the battle from the result screen first, which must stay usable for leaveResult.
    play(R"(sleep 2
            tap Button_battle_share
            tap Button_sure
            expect "分享成功")");
    // The screen is fixed to a win, since the opponent is the one named as weakest.
    leaveResult("Battle_PK_Win_ViewLogic");
}

}  // namespace
}  // namespace zorvy::drive
