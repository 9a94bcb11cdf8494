/*
 * Plays the donation screen against a fake server: replies are pushed as text messages, buttons
 * are pressed by name, and the tests read back labels, nodes and the requests sent. The fixture
 * switches the activity on before it opens the screen, so each test starts with the page up and
 * pushes its own data or ranking.
 */
#include "protocol/activity_draw.pb.h"
#include "protocol/ranking.pb.h"
#include "tables/RankTypes.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"

namespace zorvy {
namespace {

class ArsenalTest : public DrawScreenTest {
protected:
    ArsenalTest() {
        switchOn(TYPE_ARMOR_ARSENAL);
        openActivity(TYPE_ARMOR_ARSENAL);
    }
};

TEST_F(ArsenalTest, WithoutTokensTheFirstDonationIsRefusedHere) {
    server.push<pb::DseRealArsenalData>("rank: 0 num: 0 inferiorgoodsnum: 0");
    server.push<pb::DseRankList>("type: 12");
    settle();
    press("Button_donate1");
    EXPECT_TRUE(shows("低级物资不足，请去战役中获得"));
    EXPECT_TRUE(server.sent<pb::DceRealArsenal>().empty());
}

TEST_F(ArsenalTest, ADonationFliesItsRewardsToTheirSlots) {
    server.push<pb::DseRealArsenalData>("rank: 2 num: 1200 inferiorgoodsnum: 3");
    pushRanking(RANKLIST_TYPE::ARMOR_ARSENAL, 3);
    EXPECT_EQ(textOf("Text_progress_num"), "1200/2150");
    // The third donation button answers to mode 3, and the reply below names the same mode.
    press("Button_donate3");
    EXPECT_EQ(server.lastSent<pb::DceRealArsenal>().mode(), 3);
    // The new total of 1250 comes ahead of the donation's reply, and the progress text has to show
    // it once the rewards have flown.
    server.push<pb::DseRealArsenalData>("rank: 2 num: 1250 inferiorgoodsnum: 3");
    server.push<pb::DseRealArsenal>(
        "res: 0 mode: 3 drop { droplist { type: 3 id: 0 count: 100 } droplist { type: 1 id: 1005 count: 2 } "
        "droplist { type: 4 id: 0 count: 5 } }");
    // Three drops fill the slots up to item_3, so item_4 must stay hidden.
    advance(1.5);
    EXPECT_TRUE(findShown("item_3"));
    EXPECT_FALSE(findShown("item_4"));
    EXPECT_EQ(textOf("Text_progress_num"), "1250/2150");
    screenshot("arsenal");
}

TEST_F(ArsenalTest, AShorterRankingLeavesNoOldRows) {
    pushRanking(RANKLIST_TYPE::ARMOR_ARSENAL, 7);
    EXPECT_TRUE(shows("舰长7"));
    // Going from seven rows to two must take rows 3 to 7 away, not just rewrite the first two.
    pushRanking(RANKLIST_TYPE::ARMOR_ARSENAL, 2);
    EXPECT_FALSE(shows("舰长3"));
    EXPECT_TRUE(shows("舰长2"));
}

TEST_F(ArsenalTest, ARefreshedRankingThatGrewStillShowsItsLeader) {
    pushRanking(RANKLIST_TYPE::ARMOR_ARSENAL, 10);
    EXPECT_TRUE(inRankingView("舰长1"));
    pushRanking(RANKLIST_TYPE::ARMOR_ARSENAL, 12);
    EXPECT_TRUE(inRankingView("舰长1"));
}

}  // namespace
}  // namespace zorvy
