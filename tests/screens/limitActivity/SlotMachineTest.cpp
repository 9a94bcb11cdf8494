/*
 * Tests the slot machine, from the multiplying of matched symbols to the timing of its requests
 * and result popups. Opening the screen asks for the state and for ranking 9; answerOpening()
 * answers both, and pull() plays the server's reply to a pull and the ranking that is asked for
 * after it. Replies can be pushed without a button press, so tests of the result skip the request.
 * Several checks depend on exact delays, such as the half second before a pull is sent, so the
 * advance() steps are part of what is tested.
 */
#include "protocol/activity_luck.pb.h"
#include "protocol/ranking.pb.h"
#include "screens/limitActivity/LA_SuperDouble.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"

namespace zorvy {
namespace {

// The three symbols of a pull: gold (3), diamonds (4) and tech points.
constexpr const char* kPair =
    "droplist { type: 3 count: 20000 } droplist { type: 3 count: 40000 } "
    "droplist { type: 4 count: 10 }";
// Three different kinds, so nothing matches and nothing is multiplied. Like kPair this is the
// inside of one pull: the tests wrap it in an outer droplist, one for each pull.
constexpr const char* kNone =
    "droplist { type: 3 count: 20000 } droplist { type: 4 count: 10 } "
    "droplist { type: 12 count: 200 }";

class SlotMachineTest : public DrawScreenTest {
protected:
    // tenMode() returns a reference to state that outlives the screen, and one test turns it on,
    // so it is reset before the screen opens.
    SlotMachineTest() {
        LA_SuperDouble::tenMode() = false;
        switchOn(TYPE_SUPER_DOUBLE);
        openActivity(TYPE_SUPER_DOUBLE);
    }

    // The default ranking is an empty one for a player without score or rank, for tests that do
    // not look at it.
    void answerOpening(const std::string& state, const std::string& ranking = "type: 9 score: 0 rank: 0") {
        server.push<pb::DseSlotMachineData>(state);
        server.push<pb::DseRankList>(ranking);
        settle();
    }

    /// A kind below 0 leaves it out of the reply.
    void pull(int kind, const std::string& spins) {
        server.push<pb::DseSlotMachine>(kind < 0 ? fmt::format("res: 0 {}", spins)
                                                 : fmt::format("type: {} res: 0 {}", kind, spins));
        // The reply is given a moment to be shown before the ranking arrives. In all 0.3 seconds
        // pass here, which is too short for a pair's amounts to be multiplied, so a caller still
        // finds the popup in that phase.
        advance(0.1);
        server.push<pb::DseRankList>("type: 9 score: 1 rank: 4");
        advance(0.2);
    }
};

// Two of a kind double, three of a kind give 6, and three with equal amounts give 30: 20000
// becomes 600000. Without a match the factor is 0 and the matched count 1, and the amounts stay as
// they were instead of turning to zero. Only matched reels are multiplied, so the diamonds beside
// a pair of gold stay at 10. The shown amounts are 64-bit, as a count above 71582788 times 30
// leaves the int range.
TEST(SlotMatch, KindsMultiplyTheirAmounts) {
    const auto gold = [](int count) { return Reward{RewardKind::Gold, 0, count}; };
    const Reward diamonds{RewardKind::Diamond, 0, 10};
    struct Case {
        std::vector<Reward> reels;
        int factor;
        int matched;
        std::vector<std::int64_t> shown;
    };
    for (const Case& c : std::vector<Case>{
             {{gold(20000), gold(40000), diamonds}, 2, 2, {40000, 80000, 10}},
             {{gold(20000), gold(20000), gold(20000)}, 30, 3, {600000, 600000, 600000}},
             {{gold(20000), gold(20000), gold(40000)}, 6, 3, {120000, 120000, 240000}},
             {{gold(20000), diamonds, Reward{RewardKind::Item, 1005, 1}}, 0, 1, {20000, 10, 1}},
             // Only the kind counts, not the item.
             {{Reward{RewardKind::Item, 1005, 1}, Reward{RewardKind::Item, 1006, 1}, diamonds}, 2, 2, {2, 2, 10}}}) {
        const SlotSpin spin = matchSpin(c.reels);
        EXPECT_EQ(spin.factor, c.factor);
        EXPECT_EQ(spin.matchedCount, c.matched);
        for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(spin.symbols[i].shown(), c.shown[i]) << i;
    }
}

TEST_F(SlotMachineTest, OpeningAsksForTheStateAndTheSlotRanking) {
    EXPECT_EQ(server.sent<pb::DceSlotMachineData>().size(), 1u);
    EXPECT_EQ(server.lastSent<pb::DceRankList>().type(), 9);
    answerOpening("score: 70 freetimes: 2",
                  "type: 9 score: 70 rank: 0 data { list { rank: 1 name: \"Ann\" score: 90 } }");
    // A rank of 0 means not ranked. The words may stand in a label of their own or inside
    // Text_myrank, and either will do.
    EXPECT_TRUE(shows("未上榜") || textOf("Text_myrank").find("未上榜") != std::string::npos);
    EXPECT_TRUE(findShown("Text_tipsCnt"));
    EXPECT_FALSE(findShown("Panel_5"));
    EXPECT_TRUE(shows("70/120"));
    screenshot("slot_machine");
}

TEST_F(SlotMachineTest, APullIsSentHalfASecondLaterAndNotAtAllOnceClosed) {
    answerOpening("freetimes: 1");
    LA_SuperDouble::tenMode() = true;
    tap("btn1");
    advance(0.3);
    // At 0.3 seconds the request is still waiting; by 0.6 it has gone out.
    EXPECT_TRUE(server.sent<pb::DceSlotMachine>().empty());
    advance(0.3);
    // A free pull is one pull, whatever the mode.
    ASSERT_EQ(server.sent<pb::DceSlotMachine>().size(), 1u);
    EXPECT_EQ(server.lastSent<pb::DceSlotMachine>().type(), 0);

    // The refusal settles the first pull, and the new state takes the free one away, so the next
    // press has to be paid for.
    server.push<pb::DseSlotMachine>("type: 0 res: 2");
    server.push<pb::DseSlotMachineData>("freetimes: 0");
    settle();
    // Ten mode is still on, and its price is 1250, so this is one diamond short and the prompt
    // appears instead of a request.
    player.cash = 1249;
    press("btn1");
    EXPECT_TRUE(shows("钻石不足，是否前往充值？"));
    pressBack();
    settle();
    player.cash = 1250;
    // The pull can be paid now, but the screen closes within the half second. The count stays at
    // the 1 of the free pull, so closing drops the waiting request.
    tap("btn1");
    tap("btnClose");
    advance(1);
    EXPECT_EQ(server.sent<pb::DceSlotMachine>().size(), 1u);
}

TEST_F(SlotMachineTest, APairLocksTheCloseButtonsUntilTheAmountsAreMultiplied) {
    answerOpening("freetimes: 0");
    pull(0, fmt::format("droplist {{ {} }}", kPair));
    // Comes 0.3 seconds after the reply, while the popup is locked, so this tap must do nothing.
    tap("Button_3");
    EXPECT_TRUE(findShown("Button_3"));
    EXPECT_TRUE(shows("2个相同，奖励×2"));
    advance(1);
    // The pair's second gold amount after multiplying: 40000 × 2. From here on the close button
    // works.
    EXPECT_TRUE(shows("80000金币"));
    screenshot("slot_machine_pair");
    press("Button_3");
    EXPECT_FALSE(findShown("Button_3"));
    // The ranking follows every pull.
    EXPECT_EQ(server.sent<pb::DceRankList>().size(), 2u);
}

// The result of one pull stands at its full size from its first frame and is gone a frame after it is closed.
TEST_F(SlotMachineTest, TheResultOfOnePullComesAndGoesAtOnce) {
    answerOpening("freetimes: 0");
    // Pushed directly because pull() would let 0.3 seconds go by and miss the first frame. With
    // kNone no symbols match, so the close button is not held back by the multiplying.
    server.push<pb::DseSlotMachine>(fmt::format("type: 0 res: 0 droplist {{ {} }}", kNone));
    advance(0.05);
    Node* close = findShown("Button_3");
    ASSERT_NE(close, nullptr);
    const float entering = close->getWorldBox().width;
    server.push<pb::DseRankList>("type: 9 score: 1 rank: 4");
    settle();
    EXPECT_FLOAT_EQ(entering, close->getWorldBox().width);
    tap("Button_3");
    advance(0.05);
    EXPECT_FALSE(findShown("Button_3"));
}

// An absent number reads as 0 in protobuf, which would be the single pull. The screen has to
// remember the kind it sent, here 1, and repeat that when Button_2_1 is pressed, even though free
// pulls are left.
TEST_F(SlotMachineTest, APullReplyThatNamesNoKindGoesAgainAsThePullSent) {
    answerOpening("freetimes: 3");
    tap("btn2");
    advance(0.6);
    ASSERT_EQ(server.lastSent<pb::DceSlotMachine>().type(), 1);
    pull(-1, fmt::format("droplist {{ {} }}", kNone));
    advance(1.5);
    press("Button_2_1");
    advance(0.6);
    ASSERT_EQ(server.sent<pb::DceSlotMachine>().size(), 2u);
    EXPECT_EQ(server.lastSent<pb::DceSlotMachine>().type(), 1) << "an advanced pull again, not a free one";
}

TEST_F(SlotMachineTest, TenPullsListEveryPullAndARefusalShowsOnlyItsText) {
    answerOpening("freetimes: 0");
    std::string spins;
    // Even pulls match nothing and odd ones hold a pair, so the list has five of each.
    for (int i = 0; i < 10; ++i) spins += fmt::format("droplist {{ {} }} ", i % 2 ? kPair : kNone);
    pull(2, spins);
    EXPECT_TRUE(findShown("Button_1"));
    screenshot("slot_machine_ten");
    press("Button_2");
    server.push<pb::DseSlotMachine>("type: 0 res: 2");
    settle();
    EXPECT_TRUE(shows("免费次数或钻石不足"));
    // Opening and the ten pulls account for both requests; the refused reply adds none.
    EXPECT_EQ(server.sent<pb::DceRankList>().size(), 2u);
}

// The reels idle again a minute after a pull is won, but a later pull that is refused keeps them on the last result.
TEST_F(SlotMachineTest, ARefusedPullKeepsTheReelsStillPastTheMinute) {
    answerOpening("freetimes: 0");
    player.cash = 1250;
    tap("btn1");
    advance(0.6);
    pull(0, fmt::format("droplist {{ {} }}", kPair));
    advance(1);
    press("Button_3");
    tap("btn1");
    advance(0.6);
    ASSERT_EQ(server.sent<pb::DceSlotMachine>().size(), 2u);
    server.push<pb::DseSlotMachine>("type: 0 res: 2");
    // Passes the minute counted from the won pull. The reels still show the plain 20000 and 40000
    // of that pull, not the doubled amounts of the popup.
    advance(61);
    EXPECT_TRUE(shows("20000金币"));
    EXPECT_TRUE(shows("40000金币"));
}

// Only 0 is a pull: one answered below 0 or past the table turns no reel and asks for no ranking.
TEST_F(SlotMachineTest, APullAnsweredOtherThan0ShowsNothing) {
    answerOpening("freetimes: 0");
    for (const char* code : {"res: -1", "res: 3"}) {
        // Both replies carry a pair, so a wrongly accepted one would show its text and ask for the
        // ranking a second time.
        server.push<pb::DseSlotMachine>(fmt::format("type: 0 {} droplist {{ {} }}", code, kPair));
        settle();
    }
    EXPECT_FALSE(shows("2个相同，奖励×2"));
    EXPECT_EQ(server.sent<pb::DceRankList>().size(), 1u);
}

}  // namespace
}  // namespace zorvy
