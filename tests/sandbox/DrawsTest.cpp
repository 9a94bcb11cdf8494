/*
 * Exercises the daily draws and their neighbours: the free hunts, the dots that mark unused turns,
 * the ranking by score, the commander draw and the gift for tomorrow. Requests are sent as text,
 * and the checks read the last message of a type that the client received. Moving the clock by a
 * day and sending the new-day request is how the tests renew the daily state.
 */
#include "protocol/activity_draw.pb.h"
#include "protocol/activity_spending.pb.h"
#include "protocol/func_switch.pb.h"
#include "protocol/player.pb.h"
#include "protocol/ranking.pb.h"
#include "tables/RankTypes.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/features/Activities.h"

namespace zorvy::sandbox {
namespace {

using DrawsTest = SandboxTest;

TEST_F(DrawsTest, AHuntPushesTheNewStateBeforeItsReplyAndANewDayRestoresTheFreeHunts) {
    start(PlayerKind::Veteran);
    request("DceWolvesDenData");
    request("DceWolvesDen", "mode: 1");
    const std::vector<std::string> names = receivedNames();
    // A name that was not received yields the position past the end, so a missing state push fails
    // the order check below.
    const auto at = [&](std::string_view name) { return std::ranges::find(names, name) - names.begin(); };
    EXPECT_LT(at("DseWolvesDenData"), at("DseWolvesDen"));
    EXPECT_EQ(last<pb::DseWolvesDen>().res(), 0);
    // Five hunts are free each day: one taken leaves 4, and the new day brings the number back to
    // 5.
    EXPECT_EQ(last<pb::DseWolvesDenData>().dailynum(), 4);
    EXPECT_EQ(last<pb::DseWolvesDenData>().num(), 1);
    EXPECT_GT(last<pb::DseWolvesDen>().drop().droplist_size(), 0);

    clock.advance(kDay);
    request("DceNewDay");
    EXPECT_EQ(last<pb::DseWolvesDenData>().dailynum(), 5);
}

TEST_F(DrawsTest, TheDailyDrawsAndShopsAreDottedAtLoginAndAgainEachDay) {
    start(PlayerKind::Veteran);
    const auto allLit = [&] {
        const pb::DseActiveTips& tips = last<pb::DseActiveTips>();
        return tips.wolvesden() && tips.acecaptain() && tips.tomorrowgive() && tips.turnover() && tips.luckywheel() &&
               tips.limitshop() && tips.discountshop();
    };
    EXPECT_TRUE(allLit());
    EXPECT_TRUE(last<pb::DseActiveTips>().realarsenal());

    // The dots are put out first, so that finding them lit after the new day proves they were lit
    // again and not left over from login.
    saved<pb::DseActiveTips>().Clear();
    commit();
    EXPECT_FALSE(last<pb::DseActiveTips>().wolvesden());
    clock.advance(kDay);
    request("DceNewDay");
    EXPECT_TRUE(allLit());
}

TEST_F(DrawsTest, ThePlayerIsRankedByTheDrawsScore) {
    start(PlayerKind::Veteran);
    request("DceWolvesDenData");
    request("DceRankList", "type: 10");
    EXPECT_EQ(last<pb::DseRankList>().rank(), 0);
    request("DceWolvesDen", "mode: 4");
    EXPECT_GT(last<pb::DseWolvesDenData>().rank(), 0);
    request("DceRankList", "type: 10");
    const pb::DseRankList& ranking = last<pb::DseRankList>();
    EXPECT_EQ(ranking.score(), 50);
    ASSERT_GT(ranking.rank(), 0);
    // Ranks count from one and the list from zero, so rank 1 is found at list(0); rank 0 means not
    // ranked, as before the first draw.
    EXPECT_EQ(ranking.data().list(ranking.rank() - 1).score(), 50);
}

TEST_F(DrawsTest, TheCommanderDrawListsThoseAlreadyOwned) {
    start(PlayerKind::Veteran);
    request("DceLimitCaptain", "mode: 2 ten: true");
    const pb::DseLimitCaptain& first = last<pb::DseLimitCaptain>();
    ASSERT_EQ(first.res(), 0);
    EXPECT_EQ(first.maindrop().droplist_size(), 10);
    EXPECT_EQ(first.seconddrop().droplist_size(), 10);
    EXPECT_GT(first.captainid_size(), 0);
    request("DceLimitCaptain", "mode: 1");
    EXPECT_EQ(last<pb::DseLimitCaptain>().res(), 0);
    // Mode 1 succeeds once and is then refused with 3.
    request("DceLimitCaptain", "mode: 1");
    EXPECT_EQ(last<pb::DseLimitCaptain>().res(), 3);
}

TEST_F(DrawsTest, ARefusedDrawTakesNothing) {
    start(PlayerKind::Veteran);
    switchOff(20);
    commit();
    request("DceTomorrowGiveData");
    request("DceWolvesDen", "mode: 2");
    EXPECT_EQ(last<pb::DseWolvesDen>().res(), 1);
    request("DceTomorrowGive", "id: 99");
    EXPECT_EQ(last<pb::DseTomorrowGive>().res(), 2);
    request("DceTomorrowGive", "id: 0");
    EXPECT_EQ(last<pb::DseTomorrowGive>().res(), 1);
    // Neither refusal used up the choice, so a gift that is really on offer can still be picked.
    const int gift = last<pb::DseTomorrowGiveData>().giftid(1);
    request("DceTomorrowGive", "id: " + std::to_string(gift));
    EXPECT_EQ(last<pb::DseTomorrowGive>().res(), 0);
    EXPECT_EQ(last<pb::DseTomorrowGiveData>().chooseid(), gift);
}

}  // namespace
}  // namespace zorvy::sandbox
