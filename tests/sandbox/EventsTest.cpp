/*
 * Covers the timed events: the seven-day festival, the contest, the goals of a new player, the
 * quiz and the escorts. The tests place the player in time by setting the start or registration
 * date, or by advancing the clock, then send requests and compare result codes. Throughout, last
 * reads what the client received, while saved and player reach the state the server keeps.
 */
#include "protocol/activity_challenge.pb.h"
#include "protocol/escort.pb.h"
#include "protocol/player.pb.h"
#include "protocol/quiz.pb.h"
#include "tables/ConvoyTables.h"
#include "tables/QuizTables.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Guild.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

using testing::ElementsAre;

using EventsTest = SandboxTest;

TEST_F(EventsTest, TheFestivalGivesTodaysGiftsOnceAndTheVipGiftOnlyToItsLevel) {
    start(PlayerKind::Veteran);
    request("DceSevenDaysData");
    request("DceSevenDays");
    EXPECT_EQ(last<pb::DseSevenDays>().res(), 0);
    EXPECT_TRUE(last<pb::DseSevenDaysData>().rewardlist(0));
    request("DceSevenDays");
    EXPECT_EQ(last<pb::DseSevenDays>().res(), 2);

    // With no purchases and VIP level 2 the player falls short of the VIP gift's level, which is
    // refused with 4, a different code from the 2 for a repeated claim.
    player().set_totalbuy(0);
    player().set_viplevel(2);
    commit();
    request("DceSevenDays", "vip: true");
    EXPECT_EQ(last<pb::DseSevenDays>().res(), 4);
}

TEST_F(EventsTest, TheContestPaysATierOnceWhileItsPhaseRuns) {
    start(PlayerKind::Veteran);
    // The server is made to have started at yesterday's midnight, so the contest is in its second
    // day and the phase of type 1 is open.
    player().set_serverstarttime(startOfDay() - kDay);
    commit();
    request("DceFightCompetitionData");
    // Every flag goes out, false ones included.
    for (const auto& flags :
         {last<pb::DseFightCompetitionData>().poweraward(), last<pb::DseFightCompetitionData>().staraward(),
          last<pb::DseFightCompetitionData>().arenaaward()}) {
        EXPECT_THAT(flags, ElementsAre(false, false, false));
    }
    request("DceFightCompetitionAward", "type: 1 index: 0");
    EXPECT_EQ(last<pb::DseFightCompetitionAward>().res(), 0);
    EXPECT_TRUE(last<pb::DseFightCompetitionData>().poweraward(0));
    request("DceFightCompetitionAward", "type: 1 index: 0");
    EXPECT_EQ(last<pb::DseFightCompetitionAward>().res(), 3);
    // Type 4 names no contest: there are three lists of flags, for power, stars and arena.
    request("DceFightCompetitionAward", "type: 4 index: 0");
    EXPECT_EQ(last<pb::DseFightCompetitionAward>().res(), 4);

    // Three more days make it the fifth day since the start, when the phase of type 2 is over and
    // its award is refused with 1.
    clock.advance(3 * kDay);
    request("DceFightCompetitionAward", "type: 2 index: 0");
    EXPECT_EQ(last<pb::DseFightCompetitionAward>().res(), 1);
}

TEST_F(EventsTest, ASevenDayGoalIsClaimedByItsPlaceAndPushedBeforeTheReply) {
    start(PlayerKind::Veteran);
    // Registering now puts the player on the first day of the seven, which the purchase checks
    // below depend on.
    player().set_regtime(now());
    commit();
    request("DcegetSevenAward", "eventid: 1 indexNum: 2");
    EXPECT_EQ(last<pb::DsegetSevenAward>().result(), 5);
    request("DcegetSevenAward", "eventid: 1 indexNum: 1");
    EXPECT_EQ(last<pb::DsegetSevenAward>().result(), 0);
    const std::vector<std::string> names = receivedNames();
    const auto pushed = std::ranges::find(names, "DseNewUserSevenData");
    ASSERT_NE(pushed, names.end());
    EXPECT_LT(pushed - names.begin(), std::ranges::find(names, "DsegetSevenAward") - names.begin());
    // The goal requested as indexNum 1 is the first detail of the list, counted from zero. Its
    // state 2 marks it as claimed, and a second claim is refused with 6.
    EXPECT_EQ(last<pb::DseNewUserSevenData>().newssersevendate(0).newsserseveninfo(0).newusersevendetail(0).getinfo(),
              2);
    request("DcegetSevenAward", "eventid: 1 indexNum: 1");
    EXPECT_EQ(last<pb::DsegetSevenAward>().result(), 6);

    // The purchase of day 2 is refused with 5 on the first day. Day 1 can be bought once:
    // canbuyshop then turns false and a repeat gives 4.
    request("DceBuySpecial", "buydays: 2");
    EXPECT_EQ(last<pb::DseBuySpecial>().result(), 5);
    request("DceBuySpecial", "buydays: 1");
    EXPECT_EQ(last<pb::DseBuySpecial>().result(), 0);
    EXPECT_FALSE(last<pb::DseNewUserSevenData>().newssersevendate(0).canbuyshop());
    request("DceBuySpecial", "buydays: 1");
    EXPECT_EQ(last<pb::DseBuySpecial>().result(), 4);
}

TEST_F(EventsTest, TheQuizTakesEachQuestionOnceAndInTurn) {
    start(PlayerKind::Veteran);
    request("DceQuestionRank");
    request("DceQuestionList");
    const int first = last<pb::DseQuestionList>().questionlist(0);
    // The list holds question numbers, which lead to the right answer in the table. The request,
    // however, names a question by its place in the list, so this one is sent as id 1.
    const QuestionAnswerDataTemplate* right = QuestionAnswerDataTemplate::find(first);
    ASSERT_TRUE(right);
    // Place 2 comes before its turn and is refused with 6, the same code that place 1 gets once it
    // has been answered.
    request("DceQuestionAnswer", "id: 2 answer: 1 score: 10");
    EXPECT_EQ(last<pb::DseQuestionAnswer>().res(), 6);
    request("DceQuestionAnswer", fmt::format("id: 1 answer: {} score: 8", right->answer));
    EXPECT_EQ(last<pb::DseQuestionAnswer>().res(), 0);
    EXPECT_EQ(last<pb::DseQuestionRank>().score(), 8);
    EXPECT_EQ(last<pb::DseQuestionRank>().answerindex(), 1);
    request("DceQuestionAnswer", "id: 1 answer: 1 score: 8");
    EXPECT_EQ(last<pb::DseQuestionAnswer>().res(), 6);

    // Left unfinished, the quiz ends with its day: the next day's begins from its first question.
    clock.advance(kDay);
    request("DceQuestionRank");
    EXPECT_EQ(last<pb::DseQuestionRank>().answerindex(), 0);
    EXPECT_EQ(last<pb::DseQuestionRank>().score(), 0);
    // The new day's question is not looked up here, so answer 1 may be right or wrong; result 0
    // says that the answer was accepted in its turn.
    request("DceQuestionAnswer", "id: 1 answer: 1 score: 8");
    EXPECT_EQ(last<pb::DseQuestionAnswer>().res(), 0);
}

TEST_F(EventsTest, AnEscortPaysItsGoldWhenItsRunEnds) {
    start(PlayerKind::Veteran);
    request("DceEscortGetList");
    EXPECT_GT(last<pb::DseEscortGetList>().escortdata_size(), 0);
    const int ship = saved<pb::DseEscortData>().weaponryid();
    // This picks a ship number from 1 to 5 other than the one on offer: 2 becomes 3, and 5 wraps
    // round to 1.
    request("DceEscortBegin", fmt::format("tableid: {}", ship % 5 + 1));
    EXPECT_EQ(last<pb::DseEscortBegin>().res(), 3);
    request("DceEscortBegin", fmt::format("tableid: {}", ship));
    EXPECT_EQ(last<pb::DseEscortBegin>().res(), 0);
    EXPECT_EQ(last<pb::DseEscortData>().state(), 1);
    // The gold is noted after the run has begun, so a rise can be put down to the payment at its
    // end.
    const std::int64_t gold = player().gold();
    request("DceEscortRef");
    EXPECT_EQ(last<pb::DseEscortRef>().res(), 1);

    // The run is over after 21 minutes. Its state goes back from 1 to 0, and the list counts one
    // escort made.
    clock.advance(21 * kMinute);
    request("DceEscortGetList");
    EXPECT_GT(player().gold(), gold);
    EXPECT_EQ(saved<pb::DseEscortData>().state(), 0);
    EXPECT_EQ(last<pb::DseEscortGetList>().escorttimes(), 1);
}

// The runs on offer are under way: begun, within their ship's time, and each under its owner's guild.
TEST_F(EventsTest, TheEscortsOnOfferAreUnderWayWithinTheirShipsTime) {
    start(PlayerKind::Veteran);
    request("DceEscortGetList");
    const pb::DseEscortGetList& list = last<pb::DseEscortGetList>();
    ASSERT_GT(list.escortdata_size(), 0);
    for (const pb::EscortData& run : list.escortdata()) {
        // The table gives the ship's time in minutes, hence the factor; the run's own times are on
        // the same scale as now().
        const int length = WeaponryTemplate::findOrBlank(run.weaponryid()).time * kMinute;
        EXPECT_LT(run.starttime(), now()) << run.name();
        EXPECT_GT(run.endtime(), now()) << run.name();
        EXPECT_EQ(run.endtime() - run.starttime(), length) << run.name();
        const OtherPlayer* owner = findOtherPlayer(run.uid());
        // The owner is dereferenced next, so an unknown uid has to end the test here.
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(run.guildname(), guildNameOf(*owner)) << run.name();
        EXPECT_FALSE(run.guildname().empty()) << run.name();
    }
}

}  // namespace
}  // namespace zorvy::sandbox
