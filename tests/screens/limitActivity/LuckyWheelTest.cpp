/*
 * Plays the wheel screen through pushed states, presses and elapsed time, and checks which tiers
 * may spin, where the arrow stops and what is told. The constructor opens the screen without a
 * state, so a test pushes the recharged amount first, presses start, and only then answers with a
 * prize. The reply starts the turning, and the arrow's angle is read after the full spin time.
 */
#include "core/Prompts.h"
#include "protocol/activity_luck.pb.h"
#include "screens/limitActivity/LA_BigWheelViewLogic.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"

namespace zorvy {
namespace {

// Time allowed from the reply until the arrow is at rest and the prize is told. A test that
// interrupts the spin splits this span, so that its parts still add up to the whole.
constexpr double kSpinSeconds = 7.5;

class LuckyWheelTest : public DrawScreenTest {
protected:
    LuckyWheelTest() {
        switchOn(TYPE_BIG_WHEEL);
        openActivity(TYPE_BIG_WHEEL);
    }

    // Answers a spin of the first tier with success and one prize. The doubled braces come out of
    // fmt as the single ones of the message text.
    void win(std::string_view prize) {
        server.push<pb::DseLuckyWheel>(fmt::format("type: 1 res: 0 droplist {{ droplist {{ {} }} }}", prize));
        settle();
    }
    // The arrow has to be in view, as the node found is used unchecked. The angle includes whole
    // turns, which callers take off with fmod.
    float arrow() { return findShown("Sprite_arrow")->getRotation(); }
};

// An amount of 500 opens the first two tiers but not the third. Choosing the closed tier and
// trying to spin it give different messages, and neither sends a request. A tier named in
// luckywheellist has had its spin for the day.
TEST_F(LuckyWheelTest, TheTiersOpenWithTheAmountRecharged) {
    press("Button_Start");
    EXPECT_TRUE(server.sent<pb::DceLuckyWheel>().empty());
    server.push<pb::DseLuckyWheelData>("rechargecount: 500");
    settle();
    EXPECT_TRUE(findShown("img_red1"));
    EXPECT_TRUE(findShown("img_red2"));
    EXPECT_FALSE(findShown("img_red3"));
    screenshot("lucky_wheel");
    press("Panel_chk_3");
    EXPECT_TRUE(shows("未满足条件，赶紧充值吧！"));
    press("Button_Start");
    EXPECT_TRUE(shows("充值数量不足"));
    EXPECT_TRUE(server.sent<pb::DceLuckyWheel>().empty());
    server.push<pb::DseLuckyWheelData>("rechargecount: 500 luckywheellist: 2");
    press("Panel_chk_2");
    EXPECT_TRUE(shows("白银探宝剩余次数：0"));
    press("Button_Start");
    EXPECT_TRUE(shows("今日已经抽过该档"));
}

TEST_F(LuckyWheelTest, TheArrowStopsOnThePrizeWhateverComesMeanwhile) {
    server.push<pb::DseLuckyWheelData>("rechargecount: 60");
    settle();
    press("Button_Start");
    press("Button_Start");
    ASSERT_EQ(server.sent<pb::DceLuckyWheel>().size(), 1u);
    EXPECT_EQ(server.lastSent<pb::DceLuckyWheel>().type(), 1);
    win("type: 4 count: 200");
    advance(3);
    // A state pushed during the spin leaves the arrow turning.
    server.push<pb::DseLuckyWheelData>("rechargecount: 60 luckywheellist: 1");
    advance(kSpinSeconds - 3);
    // Cells lie 36 degrees apart and cell n rests at n * 36, so the tenth cell is at 360, which
    // fmod turns into 0.
    EXPECT_NEAR(std::fmod(arrow(), 360.F), 0, .01);
    EXPECT_TRUE(findShown("Sprite_flash_10"));
    EXPECT_TRUE(shows("恭喜您获得"));
    screenshot("lucky_wheel_won");

    // A second spin from there ends on its own prize, the first cell.
    server.push<pb::DseLuckyWheelData>("rechargecount: 60");
    settle();
    press("Button_Start");
    win("type: 4 count: 20");
    advance(kSpinSeconds);
    EXPECT_NEAR(std::fmod(arrow(), 360.F), 36, .01);
}

TEST_F(LuckyWheelTest, ARefusedSpinLeavesTheWheelUsable) {
    server.push<pb::DseLuckyWheelData>("rechargecount: 60");
    settle();
    press("Button_Start");
    server.push<pb::DseLuckyWheel>("type: 1 res: 1");
    settle();
    EXPECT_TRUE(shows("活动没开"));
    press("Button_Start");
    EXPECT_EQ(server.sent<pb::DceLuckyWheel>().size(), 2u);
}

// A prize is matched by kind as well as by count, and cells count from 1, so that 0 can mean no
// cell.
TEST_F(LuckyWheelTest, APrizeOnNoCellStopsAtRestWithoutAToast) {
    EXPECT_EQ(LA_BigWheelViewLogic::prizeCell({{RewardKind::Diamond, 0, 20}}, {RewardKind::Gold, 0, 20}), 0);
    EXPECT_EQ(
        LA_BigWheelViewLogic::prizeCell({{RewardKind::Item, 5, 1}, {RewardKind::Item, 7, 1}}, {RewardKind::Item, 7, 1}),
        2);
    server.push<pb::DseLuckyWheelData>("rechargecount: 60");
    settle();
    press("Button_Start");
    win("type: 1 id: 99999 count: 1");
    advance(kSpinSeconds);
    // Angle 0 is also where the tenth cell rests, so the missing toast is what tells this case
    // from a win there.
    EXPECT_NEAR(std::fmod(arrow(), 360.F), 0, .01);
    EXPECT_FALSE(shows("恭喜您获得"));
}

TEST_F(LuckyWheelTest, TheTiersWordsStayWithinTheirPanel) {
    server.push<pb::DseLuckyWheelData>("rechargecount: 500");
    settle();
    for (const char* tier : {"Panel_chk_1", "Panel_chk_2", "Panel_chk_3"}) {
        press(tier);
        settle();
        const Node* words = findShown("每档转盘每日可免费探宝一次，奖品由系统随机抽取。");
        ASSERT_TRUE(words);
        const Rect panel = words->getParent()->getWorldBox();
        const Rect box = words->getWorldBox();
        // The intersection equals the box of the words only if that box lies wholly within the
        // panel.
        EXPECT_EQ(panel.intersection(box), box) << tier;
    }
}

}  // namespace
}  // namespace zorvy
