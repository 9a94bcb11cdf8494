/*
 * Plays the wolf den's draw screen against a scripted server. The fixture switches the activity on
 * before a test's body runs; the test then opens the screen, pushes replies as protobuf text or
 * messages, settles, and reads back labels, requests sent and prize screens opened.
 */
#include "protocol/activity_draw.pb.h"
#include "protocol/ranking.pb.h"
#include "routes/RewardRoutes.h"
#include "tables/RankTypes.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"
#include "tests/support/Recorders.h"

namespace zorvy {
namespace {

class WolfDenTest : public DrawScreenTest {
protected:
    WolfDenTest() { switchOn(TYPE_WOLF_CAVE, "10100|1|2|172|1150"); }
};

TEST_F(WolfDenTest, OpensWithNoFreeDrawAndAsksForItsState) {
    openActivity(TYPE_WOLF_CAVE);
    EXPECT_TRUE(findShown("Button_1"));
    EXPECT_FALSE(findShown("Button_1_free"));
    EXPECT_EQ(textOf("Text_cost_3"), "3750");
    EXPECT_EQ(server.sent<pb::DceWolvesDenData>().size(), 1u);
    EXPECT_EQ(server.lastSent<pb::DceRankList>().type(), RANKLIST_TYPE::WOLVESDEN);

    server.push<pb::DseWolvesDenData>("rank: 3 num: 175 dailynum: 2");
    pb::DseRankList ranking;
    ranking.set_type(RANKLIST_TYPE::WOLVESDEN);
    ranking.set_rank(2);
    for (int place = 1; place <= 4; ++place) {
        pb::RankPlayer& row = *ranking.mutable_data()->add_list();
        row.set_rank(place);
        // Place 2 has to be the player's own row, in agreement with the rank of 2 set above. The
        // scores fall from 190 to 160.
        row.set_uid(place == 2 ? "me" : "p" + std::to_string(place));
        row.set_name(place == 2 ? "舰长" : "对手" + std::to_string(place));
        row.set_score(200 - place * 10);
    }
    server.push(ranking);
    settle();
    EXPECT_TRUE(findShown("Button_1_free"));
    // The count isn't capped at the last tier, so 175 stands over 150.
    EXPECT_EQ(textOf("Text_progress_num"), "175/150");
    EXPECT_TRUE(shows("免费次数：2"));
    EXPECT_TRUE(shows("击沉100/150艘"));
    // The mark stands at the middle tier, two thirds along the bar.
    const Rect track = findShown("bg_loading")->getBoundingBox();
    const float mark = findShown("activity1_jindutiao_icon")->getPosition().x;
    EXPECT_NEAR((mark - track.x) / track.width, 100.f / 150.f, 0.01);
    screenshot("wolf_den");
}

// Only 0 is a draw: one answered below 0 or past the table shows no prize; one without a code reads as 0.
TEST_F(WolfDenTest, OnlyADrawAnswered0ShowsItsPrize) {
    openActivity(TYPE_WOLF_CAVE);
    Opened<route::RewardMore> prizes;
    for (const char* code : {"res: -1", "res: 5", ""}) {
        server.push<pb::DseWolvesDen>(fmt::format("{} mode: 3 drop {{ droplist {{ type: 3 count: 1000 }} }}", code));
        settle();
    }
    // Three replies reach the same open screen, and only the one without a code, read as 0, may
    // add a prize.
    EXPECT_EQ(prizes.size(), 1u);
}

TEST_F(WolfDenTest, ADrawReplyThatNamesNoModeIsAboutTheDrawSent) {
    openActivity(TYPE_WOLF_CAVE);
    server.push<pb::DseWolvesDenData>("rank: 3 num: 175 dailynum: 0");
    server.push<pb::DseRankList>(fmt::format("type: {}", RANKLIST_TYPE::WOLVESDEN));
    settle();
    Opened<route::RewardMore> many;
    press("Button_2");
    // The mode sent is settled first, because the reply below leaves it out and the screen has to
    // fall back on this 3.
    ASSERT_EQ(server.lastSent<pb::DceWolvesDen>().mode(), 3);
    server.push<pb::DseWolvesDen>("res: 0 drop { droplist { type: 3 count: 1000 } }");
    settle();
    EXPECT_EQ(many.size(), 1u);
}

}  // namespace
}  // namespace zorvy
