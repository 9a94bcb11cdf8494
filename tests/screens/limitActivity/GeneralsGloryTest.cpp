/*
 * Tests the captain draw: how its parameters are found among the switch records, what a draw
 * sends, and how replies of several kinds are shown. The screen tests follow one path: switch on,
 * open, push the player's data and a ranking where needed, then press or push a draw reply. Prizes
 * show up as reward popups, which are either counted by a recorder or read from the screen.
 */
#include "protocol/activity_draw.pb.h"
#include "routes/RewardRoutes.h"
#include "screens/limitActivity/LA_TrumpCaptainViewLogic.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"
#include "tests/support/Recorders.h"

namespace zorvy {
namespace {

class GeneralsGloryTest : public DrawScreenTest {};

TEST_F(GeneralsGloryTest, WithoutAnOpenRecordTheStandInIsFoundByItsId) {
    switchOn(TYPE_LIMIT_TANK, "10100");
    // This period ended 100 seconds ago, so the record is not open and can be found by its id
    // alone. The neighbours are open and carry other parameters, which would show up if the wrong
    // record were taken.
    switchOn(TYPE_TRUMPCAPTAIN, "10200|1|2|486|1151", -100, LA_TrumpCaptainViewLogic::kStandInRecord);
    switchOn(TYPE_WOLF_CAVE, "10300", kSecondsPerDay, 2);
    EXPECT_EQ(LA_TrumpCaptainViewLogic::getCurActivityParam().front(), "10200");
}

TEST_F(GeneralsGloryTest, TheFiftyDrawRepeatNamesItsOwnPrice) {
    switchOn(TYPE_TRUMPCAPTAIN, "10100|1|2|486|1151");
    openActivity(TYPE_TRUMPCAPTAIN);
    server.push<pb::DseAceCaptainData>("rank: 0 score: 20 freetimes: 0");
    server.push<pb::DseRankList>("type: 19");
    settle();
    EXPECT_TRUE(findShown("Button_1"));
    press("Button_3");
    // Type 2 stands for the fifty draw; the reply repeats it, and the popup takes its button text
    // and its price of 3750 from that kind.
    EXPECT_EQ(server.lastSent<pb::DceAceCaptain>().type(), 2);
    server.push<pb::DseAceCaptain>("res: 0 mode: 2 type: 2 drop { droplist { type: 1 id: 1005 count: 3 } }");
    settle();
    EXPECT_TRUE(shows("再招募50次"));
    EXPECT_EQ(textOf("txt_cost"), "3750");
    screenshot("glory_fifty");
}

TEST_F(GeneralsGloryTest, ADrawReplyThatNamesNoKindIsAboutTheDrawSent) {
    switchOn(TYPE_TRUMPCAPTAIN, "10100|1|2|486|1151");
    openActivity(TYPE_TRUMPCAPTAIN);
    server.push<pb::DseAceCaptainData>("rank: 0 score: 20 freetimes: 0");
    server.push<pb::DseRankList>("type: 19");
    settle();
    Opened<route::RewardMore> many;
    press("Button_3");
    ASSERT_EQ(server.lastSent<pb::DceAceCaptain>().type(), 2);
    // Neither type nor mode is given, and a missing type reads as 0. The popup for many rewards
    // must still open, because the request sent was of type 2.
    server.push<pb::DseAceCaptain>("res: 0 drop { droplist { type: 1 id: 1005 count: 3 } }");
    settle();
    EXPECT_EQ(many.size(), 1u);
}

TEST_F(GeneralsGloryTest, ARefusedDrawIsToldAndChangesNothing) {
    switchOn(TYPE_TRUMPCAPTAIN, "10100");
    openActivity(TYPE_TRUMPCAPTAIN);
    server.push<pb::DseAceCaptainData>("rank: 4 score: 120 freetimes: 3");
    // Code 4 refuses the draw. The free button and the score of 120 must stay as the data before
    // it set them.
    server.push<pb::DseAceCaptain>("res: 4 type: 0");
    settle();
    EXPECT_TRUE(shows("免费次数或钻石不足"));
    EXPECT_TRUE(findShown("Button_1_free"));
    EXPECT_EQ(textOf("Text_progress_num"), "120/150");
    screenshot("glory");
}

// Only 0 is a draw: one answered below 0 or past the table shows no prize; one without a code reads as 0.
TEST_F(GeneralsGloryTest, OnlyADrawAnswered0ShowsItsPrize) {
    switchOn(TYPE_TRUMPCAPTAIN, "10100");
    openActivity(TYPE_TRUMPCAPTAIN);
    Opened<route::RewardMore> prizes;
    for (const char* code : {"res: -1", "res: 6", ""}) {
        server.push<pb::DseAceCaptain>(fmt::format("{} type: 1 drop {{ droplist {{ type: 3 count: 1000 }} }}", code));
        settle();
    }
    // Three replies carry the same prize, but just the one with no code opens a popup.
    EXPECT_EQ(prizes.size(), 1u);
}

}  // namespace
}  // namespace zorvy
