/*
 * Tests the gift offer screen: the server pushes up to three gift ids, the player picks a slot,
 * and then confirms or refreshes the offer. Each test pushes a DseTomorrowGiveData and checks the
 * slots, or the DceTomorrowGive sent in return, which serves both confirming and refreshing.
 */
#include "core/Prompts.h"
#include "protocol/activity_spending.pb.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"

namespace zorvy {
namespace {

class ThanksTest : public DrawScreenTest {
protected:
    ThanksTest() {
        switchOn(TYPE_THINKSGB);
        openActivity(TYPE_THINKSGB);
    }
};

TEST_F(ThanksTest, ConfirmingASlotWithoutAGiftSendsNothing) {
    server.push<pb::DseTomorrowGiveData>("giftid: 172 freeresh: true");
    settle();
    // The offer has one gift, so the second slot is empty and confirming it is refused. The first
    // slot then sends the gift's id, 172, not its position.
    press("Panel_149");
    press("btn_queren");
    EXPECT_TRUE(server.sent<pb::DceTomorrowGive>().empty());
    EXPECT_TRUE(shows("请先选择一份礼包"));
    press("Panel_148");
    press("btn_queren");
    EXPECT_EQ(server.lastSent<pb::DceTomorrowGive>().id(), 172);
}

TEST_F(ThanksTest, ASlotThatANewOfferLeavesEmptyShowsNoGiftOfTheOldOne) {
    server.push<pb::DseTomorrowGiveData>("giftid: [172, 486, 1150] freeresh: true");
    settle();
    ASSERT_TRUE(findShown("ProjectNode_3"));
    server.push<pb::DseTomorrowGiveData>("giftid: [172, 486] freeresh: true");
    settle();
    EXPECT_FALSE(findShown("ProjectNode_3"));
    EXPECT_TRUE(findShown("ProjectNode_2"));
    server.push<pb::DseTomorrowGiveData>("giftid: [172, 486, 1150] freeresh: true");
    settle();
    EXPECT_TRUE(findShown("ProjectNode_3"));
}

TEST_F(ThanksTest, AGiftPickedAsTheOfferArrivesKeepsItsFrame) {
    server.push<pb::DseTomorrowGiveData>("giftid: [172, 486, 1150] freeresh: true");
    // Picks 0.1 seconds after the offer instead of settling, so that whatever the arrival still
    // plays cannot undo the choice.
    advance(0.1);
    ASSERT_TRUE(findShown("img_pn2bg"));
    tap("Panel_149");
    advance(1);
    EXPECT_TRUE(findShown("img_pn2bg"));
    EXPECT_FALSE(findShown("img_pn1bg"));
    EXPECT_FALSE(findShown("img_pn3bg"));
}

TEST_F(ThanksTest, APaidRefreshNeedsTheGold) {
    server.push<pb::DseTomorrowGiveData>("giftid: [172, 486, 1150] freeresh: false");
    settle();
    player.gold = 4999;
    press("btn_shuaxin");
    EXPECT_TRUE(shows("金币不足"));
    player.gold = 5000;
    press("btn_shuaxin");
    // A single request for two presses: 4999 gold sent nothing, 5000 is enough.
    EXPECT_EQ(server.sent<pb::DceTomorrowGive>().size(), 1u);
    screenshot("thanks");
    server.push<pb::DseTomorrowGiveData>("giftid: [172, 486, 1150] chooseid: 486");
    settle();
    EXPECT_FALSE(findShown("btn_queren"));
    EXPECT_TRUE(findShown("txt_tishi"));
    screenshot("thanks_chosen");
}

}  // namespace
}  // namespace zorvy
