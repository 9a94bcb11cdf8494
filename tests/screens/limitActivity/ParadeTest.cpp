/*
 * Checks the fleet parade screen: the counting helpers, the sailing of the formations, the folded
 * ranking and the presenting of flowers. The constructor opens the activity and answers its
 * ranking request, but pushes no parade state, and until that comes the fleet stays still. Tests
 * then push a state with the times presented and the free wishes left, press buttons and compare
 * requests, texts and positions on the screen.
 */
#include "engine/scene/Director.h"
#include "protocol/activity_luck.pb.h"
#include "protocol/ranking.pb.h"
#include "routes/RewardRoutes.h"
#include "screens/limitActivity/LA_ParadeTankViewLogic.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"
#include "tests/support/Recorders.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

class ParadeTest : public DrawScreenTest {
protected:
    ParadeTest() {
        switchOn(TYPE_PARADETANK, "2|0|50|480|1129|1151");
        openActivity(TYPE_PARADETANK);
        // The player's rank is 11 while the list holds only the first place; the screen shows this
        // as not ranked.
        server.push<pb::DseRankList>("type: 20 score: 3 rank: 11 data { list { rank: 1 name: \"Ann\" score: 90 } }");
        settle();
    }

    void presented(const std::string& state) {
        server.push<pb::DseParadeData>(state);
        settle();
    }
    Node& fleet() { return *findShown("Panel_zhanjian"); }
};

// The state keeps ids and times as two lists in step, and an id that is not listed counts as 0
// presented. Formation 1 has a limit of 600, so 591 presented leave 9.
TEST_F(ParadeTest, CountsAndWrapping) {
    pb::DseParadeData state;
    state.add_id(1);
    state.add_times(591);
    const ParadeTankTemplate& first = ParadeTankTemplate::findOrBlank(1);
    EXPECT_EQ(paradePresented(state, 1), 591);
    EXPECT_EQ(paradePresented(state, 6), 0);
    EXPECT_EQ(paradeRemaining(state, first), 9);
    // A copy, so that clearing the limit does not alter the shared table. With a limit of 0 the
    // result tests false instead of being a count below zero.
    ParadeTankTemplate unlimited = first;
    unlimited.limint = 0;
    EXPECT_FALSE(paradeRemaining(state, unlimited));
    // Indices run from 1 to the number of formations, and a step past either end comes out at the
    // other: with three, 0 becomes 3 and 4 becomes 1.
    EXPECT_EQ(wrapParadeIndex(0, 3), 3);
    EXPECT_EQ(wrapParadeIndex(4, 3), 1);
    EXPECT_EQ(wrapParadeIndex(2, 3), 2);
}

TEST_F(ParadeTest, NothingSailsUntilTheStateAndThenTheFormationsLoop) {
    EXPECT_EQ(server.lastSent<pb::DceRankList>().type(), 20);
    EXPECT_TRUE(shows("我的排名：未上榜"));
    // Taken before any state, as the resting place that later positions are compared with.
    const Vec2 start = fleet().getPosition();
    advance(3);
    EXPECT_EQ(fleet().getPosition().x, start.x);
    presented("id: 1 times: 3 freetimes: 1");
    EXPECT_TRUE(shows("加富尔伯爵级舰队"));
    EXPECT_TRUE(shows("剩余献花次数：597"));
    EXPECT_TRUE(shows("3/100"));
    advance(5);
    EXPECT_LT(fleet().getPosition().x, start.x);
    screenshot("parade");
    // The first crossing takes 15 s; then the next formation starts from the beginning.
    advance(11);
    EXPECT_TRUE(shows("巴劳鱵级舰队"));
    press("Button_left");
    EXPECT_TRUE(shows("加富尔伯爵级舰队"));
    press("Button_left");
    EXPECT_TRUE(shows("伦敦级舰队")) << "back from the first is the last of the fifteen";
}

// A formation that began its crossing in the middle of the sea would appear there from nothing.
TEST_F(ParadeTest, EachFormationSailsInFromBeyondTheRightEdge) {
    // Read before the state sets the fleet moving; the check below needs the true starting place,
    // and takes it that each crossing begins there.
    const float start = fleet().getPosition().x;
    // Where the ships, their names and their wakes stood when the crossing under way began.
    const auto outOfViewAtTheStart = [this, start] {
        // The fleet sails to the left, so adding the distance sailed to a part's present left edge
        // gives the edge it had at the start. With 20 sailed, a part now at right + 15 began at
        // right + 35, out of view.
        const float sailed = start - fleet().getPosition().x;
        const float right = Director::get().getWinSize().width;
        for (int slot = 1; slot <= 5; ++slot) {
            Node& ship = *fleet().findChild(fmt::format("ProjectNode_tank_{}", slot));
            for (const char* part : {"img_ship", "txt_mingcheng", "sprite_move"}) {
                const Node* shown = ship.findChild(part);
                // A part that cannot be found fails the check as well, so a renamed node does not
                // pass unnoticed.
                if (!shown || shown->getWorldBox().x + sailed <= right) return false;
            }
        }
        return true;
    };
    presented("id: 1 times: 3 freetimes: 1");
    EXPECT_TRUE(outOfViewAtTheStart()) << "the first formation";
    // Presses the arrow halfway through a crossing, when a new formation that took over the
    // fleet's present place would appear in the middle of the sea.
    advance(7);
    press("Button_right");
    EXPECT_TRUE(outOfViewAtTheStart()) << "after an arrow";
}

TEST_F(ParadeTest, TheFoldedRankingLeavesItsButtonWhollyInViewAndClearOfTheClose) {
    // Folded as the ranking's heading folds it.
    findShown("Panel_rank")->setVisible(false);
    // Looked up from the screen's own view, because the button is hidden until the ranking is
    // folded and findShown would not return it.
    Node* unfold =
        ViewStack::get().getLogicLvByName("LA_ParadeTankViewLogic").logic->getView().findChild("Button_rank");
    ASSERT_TRUE(unfold);
    unfold->setVisible(true);
    settle();
    const Rect box = unfold->getWorldBox();
    const Size window = Director::get().getWinSize();
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.right(), window.width);
    EXPECT_LE(box.top(), window.height);
    EXPECT_TRUE(box.intersection(findShown("Button_close")->getWorldBox()).empty());
}

TEST_F(ParadeTest, FlowersFreeFirstAndTenNeedTenLeft) {
    presented("id: 1 times: 591 freetimes: 1");
    press("Button_flowers");
    screenshot("parade_flowers");
    // With no diamonds at all the single wish still goes out, as type 0, because a free one is
    // left.
    player.cash = 0;
    press("Button_1");
    ASSERT_EQ(server.sent<pb::DceParade>().size(), 1u);
    EXPECT_EQ(server.lastSent<pb::DceParade>().type(), 0);
    EXPECT_EQ(server.lastSent<pb::DceParade>().id(), 1);
    server.push<pb::DseParade>("res: 4");
    settle();
    EXPECT_TRUE(shows("没有免费次数"));
    // 592 of 600 leave 8, too few for ten flowers; the 590 below leave exactly 10, which is
    // enough.
    presented("id: 1 times: 592 freetimes: 0");
    press("Button_10");
    EXPECT_TRUE(comesUp("该方阵献花次数不足")) << "after the free wish's toast";
    presented("id: 1 times: 590 freetimes: 0");
    player.cash = 480;
    press("Button_10");
    EXPECT_EQ(server.lastSent<pb::DceParade>().type(), 2);
    server.push<pb::DseParade>("res: 0 type: 2 drop { droplist { type: 3 count: 1000 } }");
    settle();
    EXPECT_TRUE(shows("再献10次"));
}

TEST_F(ParadeTest, AReplyThatNamesNoKindIsAboutTheFlowersPresented) {
    presented("id: 1 times: 590 freetimes: 0");
    press("Button_flowers");
    player.cash = 480;
    // The recorder stands before the press, so that it counts the reward page that the reply
    // opens.
    Opened<route::RewardMore> many;
    press("Button_10");
    ASSERT_EQ(server.lastSent<pb::DceParade>().type(), 2);
    // Without a type the reply reads as type 0, a single free wish, yet the page for many rewards
    // has to open, since the request sent was of type 2.
    server.push<pb::DseParade>("res: 0 drop { droplist { type: 3 count: 1000 } }");
    settle();
    EXPECT_EQ(many.size(), 1u);
}

// Only 0 is a presentation: one answered below 0 or past the table shows no prize; one without a code reads as 0.
TEST_F(ParadeTest, OnlyFlowersAnswered0ShowTheirPrize) {
    presented("id: 1 times: 590 freetimes: 0");
    press("Button_flowers");
    Opened<route::RewardMore> prizes;
    for (const char* code : {"res: -1", "res: 7", ""}) {
        server.push<pb::DseParade>(fmt::format("{} type: 2 drop {{ droplist {{ type: 3 count: 1000 }} }}", code));
        settle();
    }
    // Three replies carry the same prize and one page opens in total, so both failing codes must
    // have been passed over in spite of their drop.
    EXPECT_EQ(prizes.size(), 1u);
}

}  // namespace
}  // namespace zorvy
