/*
 * Checks the tournament model and its manager against pushed server replies and a test clock. The
 * enter data carries stage, round and next time point, and from these the manager derives step,
 * countdown and texts, while the data object keeps the records, sends the requests and posts a
 * view refresh under the name of what changed. Some replies do not say what they answer, so the
 * request made before them decides what they mean. Both objects are shared through get(), and
 * flags such as _isApply and _isReview are set directly where a test needs them.
 */
#include "model/modes/GlobalTournamentData.h"

#include <fmt/format.h>

#include <limits>

#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/MenuEvents.h"
#include "routes/PeakRoutes.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

using Split = GlobalTournamentData::Split;
using Name = event::GT_refreshView::Name;

class GlobalTournamentDataTest : public ModelTest {
protected:
    // Level 80 is the lowest that may apply, so a test that wants a refusal has to lower it.
    GlobalTournamentDataTest() {
        ServerConfig::get().ZONE = 8;
        player.userid = "100000000001";
        player.level = 80;
        data.init();
    }

    /// The enter data of a stage whose next time point is that many seconds away.
    void enter(int state, int round, int seconds, int playerstate = 5) {
        // nexttime is a point in time on the zone 8 clock, not a length, so the seconds are added
        // to the current reading. The step can be taken over only after the push, because it is
        // read from the record just stored.
        server.push<pb::DseEnterGlobalContest>(fmt::format("state: {} roundnum: {} nexttime: {} playerstate: {}", state,
                                                           round, GlobalTournamentManager::getZone8Time() + seconds,
                                                           playerstate));
        manager.setCurStep(manager.getCurStepOrTime());
    }

    GlobalTournamentData& data = GlobalTournamentData::get();
    GlobalTournamentManager& manager = GlobalTournamentManager::get();
    Heard<event::GT_refreshView> news;
};

TEST_F(GlobalTournamentDataTest, TheCountdownSplitsIntoRoundsByTheSeriesOrByTheClock) {
    // The clock starts at 12:00:00 in the server's zone.
    struct Case {
        int state, round, countdown, minutesPast;
        Split split;
        int roundAfter;
    };
    // At stage 6 the 700 seconds lose one round of 300, which leaves 400 and moves round 2 to 3.
    // At stage 7 the clock decides instead of the countdown: 12:02 and 12:07 are each 180 seconds
    // before a five-minute mark, and 12:43:20 is 100 seconds before 12:45. A countdown of 0 clears
    // everything, and stage 3 passes its 50 seconds through.
    const Case cases[] = {
        {6, 2, 700, 0, {400, 1, 0}, 3},   {7, 0, 1000, 2, {180, 1, 1}, 1}, {7, 0, 1000, 7, {180, 2, 1}, 1},
        {7, 0, 1000, 43, {100, 2, 1}, 4},  // from the clock 5, then 4 while before the 45th minute
        {7, 3, 0, 43, {0, 0, 0}, 0},      {3, 2, 50, 43, {50, 1, 0}, 2},
    };
    double past = 0;
    for (const Case& c : cases) {
        // skip() is relative while the table gives minutes from the start, so the seconds already
        // gone are taken off. The last three cases share 2600 seconds, and their later skips are
        // 0.
        skip(c.minutesPast * 60.0 + (c.minutesPast == 43 ? 20 : 0) - past);
        past = c.minutesPast * 60.0 + (c.minutesPast == 43 ? 20 : 0);
        enter(c.state, c.round, c.countdown);
        EXPECT_EQ(data.handleCountDown(c.countdown), c.split) << c.state << " at " << c.minutesPast;
        EXPECT_EQ(data.getEnterData().roundnum(), c.roundAfter);
    }
}

TEST_F(GlobalTournamentDataTest, EnterDataWithoutARoundKeepsTheRecordAndTheApplyDotIsRaisedOnce) {
    const Heard<event::Peak_Icon_RedPoint> reddots;
    player.serverstarttime = static_cast<std::int64_t>(kStartTime) - 50 * kSecondsPerDay;
    server.push<pb::DseEnterGlobalContest>("state: 1 roundnum: 0 nexttime: 5");
    EXPECT_FALSE(manager._isApply);
    // A record is taken by the presence of its round, not by its value: roundnum: 0 above is kept,
    // while this one without the field leaves stage 1 in place.
    server.push<pb::DseEnterGlobalContest>("state: 3");
    EXPECT_EQ(data.getEnterData().state(), 1);
    server.push<pb::DseEnterGlobalContest>("state: 12 roundnum: 0 nexttime: 5 playerstate: 11");
    server.push<pb::DseEnterGlobalContest>("state: 12 roundnum: 0 nexttime: 5");
    EXPECT_EQ(data.getEnterData().playerstate(), 11);
    EXPECT_TRUE(manager._isApply);
    // One apply dot and one support dot for each of the three records taken make four. The dropped
    // record adds none.
    ASSERT_EQ(reddots.size(), 4u);
    // The apply dot once, then the support's: open at stage 12 while nobody is backed.
    EXPECT_TRUE(reddots[0].visible);
    EXPECT_FALSE(reddots[1].visible);
    EXPECT_TRUE(reddots[3].visible);
}

TEST_F(GlobalTournamentDataTest, WithoutANextTimeTheStageIsUnknownAndTheCountdownStays) {
    enter(9, 0, 120);
    EXPECT_EQ(manager.getCurStep(), 9);
    // The round is given so that the record is taken. With no nexttime its stage reads as 0, and
    // the countdown of 120 from the record before is left alone.
    server.push<pb::DseEnterGlobalContest>("state: 11 roundnum: 0");
    EXPECT_EQ(manager.getCurStepOrTime(), 0);
    EXPECT_EQ(manager.getCountDown(), 120);
}

TEST_F(GlobalTournamentDataTest, StageRulesFollowTheServersStage) {
    // The key depends on the stage as well as on the player's state: state 25 gives 5 at stage 25
    // and 15 at stage 27.
    enter(25, 0, 60, 25);
    EXPECT_EQ(manager.getDesKeyByState(), 5);
    enter(27, 0, 60, 25);
    EXPECT_EQ(manager.getDesKeyByState(), 15);
    enter(22, 0, 60, 19);
    EXPECT_EQ(manager.getDesKeyByState(), 0);
    enter(26, 0, 60);
    // The number is a stage times 100: the current one, 26, gives 2600. In review the same index
    // gives 1200 although the server is at stage 17.
    EXPECT_EQ(manager.getStateNumByIdx(8), 2600);
    enter(17, 0, 60);
    manager._isReview = true;
    EXPECT_EQ(manager.getStateNumByIdx(8), 1200);
    manager._isReview = false;
    enter(28, 0, 60);
    EXPECT_EQ(manager.getTxtKey(), 7);
    enter(29, 0, 60);
    EXPECT_EQ(manager.getTxtKey(), 5);
}

TEST_F(GlobalTournamentDataTest, AppliesAndRefusalsAreTold) {
    player.serverstarttime = static_cast<std::int64_t>(kStartTime) - 50 * kSecondsPerDay;
    player.level = 70;
    EXPECT_FALSE(manager.canApply());
    // Having applied is checked before the level: the player is still at 70, yet the second toast
    // tells of the application.
    manager._isApply = true;
    EXPECT_FALSE(manager.canApply());
    EXPECT_EQ(prompts.takeToasts(), (std::vector<std::string>{"等级不足80级", "已报名"}));
    manager._isApply = false;
    server.push<pb::DseGlobalContestApply>("res: 3");
    EXPECT_FALSE(manager._isApply);
    server.push<pb::DseGlobalContestApply>("res: 0");
    EXPECT_TRUE(manager._isApply);
    // One refresh for two replies: the refused application posts none.
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].name, Name::apply);
}

// Each code that the contest knows has its text; any other refuses in silence.
TEST_F(GlobalTournamentDataTest, ARefusalShowsTheTextOfItsCodeAndAnUnknownCodeNone) {
    const struct {
        pb::PacketType reply;
        const char* text;
        const char* toast;
    } cases[] = {
        {pb::ID_DseGlobalContestApply, "res: 4", "已经参与过了"},
        {pb::ID_DseGlobalContestApply, "res: 7", ""},
        {pb::ID_DseGlobalContestApply, "res: -1", ""},
        {pb::ID_DseGlobalContestGuess, "res: 2", "活动未开启"},
        {pb::ID_DseGlobalContestGuess, "res: 5", ""},
        {pb::ID_DseGlobalContestWorship, "res: 3", "条件不足"},
        {pb::ID_DseGlobalContestWorship, "res: 9", ""},
    };
    for (const auto& each : cases) {
        server.push(each.reply, each.text);
        // An empty text in the table stands for no toast at all, not for a toast without words.
        EXPECT_EQ(prompts.takeToasts(),
                  each.toast[0] ? std::vector<std::string>{each.toast} : std::vector<std::string>{})
            << each.reply << " " << each.text;
    }
    EXPECT_FALSE(manager._isApply);
}

TEST_F(GlobalTournamentDataTest, TheHallOfFameLeavesTheWorshippedChampionInPlace) {
    server.push<pb::DseGlobalContestWorshipData>(
        R"(version: 3 playerlist { uid: "301" name: "现任" } versionlist: 3 isworship: false)");
    // Version 0 asks for the whole hall, so its players go to the hall and not over the champion
    // of version 3. The worship flag is still taken from it: it turns from false to true.
    server.push<pb::DseGlobalContestWorshipData>(
        R"(version: 0 playerlist { uid: "101" name: "首届" } playerlist { uid: "301" name: "现任" }
           versionlist: 1 versionlist: 3 isworship: true)");
    EXPECT_EQ(data.getWorshipData().playerlist(0).name(), "现任");
    EXPECT_TRUE(data.getWorshipData().isworship());
    EXPECT_EQ(data.getHallOfFame().playerlist_size(), 2);
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[1].name, Name::palaceHall);
}

TEST_F(GlobalTournamentDataTest, OnlyTheReplaysAskedForHerePlay) {
    const Heard<event::Battle_PeakArena_Battlelog> playbacks;
    server.push<pb::DseGlobalBattleReply>(R"(info { id: "arena-7" })");
    data.sendMessage(GlobalTournamentManager::REQUEST::REPLY, {.battleid = "peak-70600-1"});
    // A refusal without a record neither plays nor uses up the request, so the right reply after
    // it still plays. The copy that follows finds nothing asked for.
    server.push<pb::DseGlobalBattleReply>(R"(res: 1)");
    server.push<pb::DseGlobalBattleReply>(R"(info { id: "peak-70600-1" })");
    server.push<pb::DseGlobalBattleReply>(R"(info { id: "peak-70600-1" })");
    EXPECT_EQ(playbacks.size(), 1u);

    // A record that leaves out its id, answered with a code below 0, still plays the replay asked for, and only once.
    server.push<pb::DseGlobalBattleReply>(R"(res: -1 info { iswin: true })");
    EXPECT_EQ(playbacks.size(), 1u);
    data.sendMessage(GlobalTournamentManager::REQUEST::REPLY, {.battleid = "peak-70600-2"});
    server.push<pb::DseGlobalBattleReply>(R"(res: -1 info { iswin: true })");
    server.push<pb::DseGlobalBattleReply>(R"(res: -1 info { iswin: true })");
    EXPECT_EQ(playbacks.size(), 2u);
}

TEST_F(GlobalTournamentDataTest, APairingsBattlesAreAskedForByItsGroupStageAndIndexWhileTheIdFits) {
    server.push<pb::DseGlobalContestGroup>("gameidlist: 1 globalid: 7");
    data.sendMessage(GlobalTournamentManager::REQUEST::BATTLEDATA, {.idx = 2, .id = 800});
    // The id is group x 10000 + stage id + index: 70000 + 800 + 2 = 70802.
    EXPECT_EQ(server.lastSent<pb::DceGlobalContestBattleData>().contestid(), 70802);

    // 214749 x 10000 is 2147490000, just above the 32-bit limit of 2147483647, while 214748 would
    // still fit. For an id that does not fit nothing is sent, so the count stays at the 1 from
    // before.
    for (const int group : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 214749}) {
        server.push<pb::DseGlobalContestGroup>(fmt::format("gameidlist: 1 globalid: {}", group));
        data.sendMessage(GlobalTournamentManager::REQUEST::BATTLEDATA, {.idx = 2, .id = 800});
        EXPECT_EQ(server.sent<pb::DceGlobalContestBattleData>().size(), 1u) << group;
    }
}

TEST_F(GlobalTournamentDataTest, APairingWithoutFinishedBattlesOpensNothing) {
    const Opened<route::PeakPairingBattles> opened;
    enter(6, 2, 400);
    manager._isAddRound = true;
    server.push<pb::DseGlobalContestBattleData>("round: 0 contestlist { state: 6 round: 3 }");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(prompts.lastToast(), "暂无已结束的对战");
    // A line of the audition, and those of rounds 1 and 2 of later stages, are finished.
    server.push<pb::DseGlobalContestBattleData>(
        "round: 0 contestlist { state: 4 round: 9 } contestlist { state: 6 round: 2 } contestlist { state: 6 round: 4 "
        "}");
    EXPECT_EQ(opened.size(), 1u);
    const GlobalTournamentData::Score score = data.getVSNameAndWinnum();
    // Two of the three lines are finished, since round 4 of stage 6 is left out. Just the sum is
    // checked, as the lines do not say who won.
    EXPECT_EQ(score.win + score.lose, 2);
}

TEST_F(GlobalTournamentDataTest, ASupportCountsForTheBackedPlayerOrElseTheFirst) {
    server.push<pb::DseGlobalContestGuessData>(R"(uidlist: "11" uidlist: "12" num: 4 num: 6 isguess: "")");
    // The reply to a support names no player, so the uid of the request is remembered: 6 for "12"
    // becomes 7. "99" is not in the pairing, and its support goes to the first player, whose 4
    // becomes 5.
    data.sendMessage(GlobalTournamentManager::REQUEST::GUESS, {.uid = "12"});
    server.push<pb::DseGlobalContestGuess>("res: 0");
    EXPECT_EQ(data.getGuessByData("12"), 7);
    EXPECT_TRUE(data.checkGuess("12"));
    data.sendMessage(GlobalTournamentManager::REQUEST::GUESS, {.uid = "99"});
    server.push<pb::DseGlobalContestGuess>("res: 0");
    EXPECT_EQ(data.getGuessByData("11"), 5);
}

}  // namespace
}  // namespace zorvy
