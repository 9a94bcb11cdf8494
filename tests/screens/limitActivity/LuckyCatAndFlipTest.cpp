/*
 * Drives two activity screens, the exchange cat and the diamond cards, by pushing server messages,
 * pressing named nodes and moving time on, then checks the requests sent and the texts shown. Each
 * cat test opens the screen in the fixture's constructor and has to push a state before the
 * exchange button does anything. The card tests first choose a day with the period's start and
 * end, since the day decides which card may be turned. Replies take effect over several seconds,
 * so how far each test advances is part of what it checks.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "core/Prompts.h"
#include "protocol/activity_luck.pb.h"
#include "routes/RewardRoutes.h"
#include "screens/limitActivity/LA_ContinusousSignInViewLogic.h"
#include "screens/limitActivity/LA_LuckyCatViewLogic.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"
#include "tests/support/Recorders.h"

namespace zorvy {
namespace {

// Opens the screen without a state, so that each test pushes its own and can also see how the
// screen behaves before one has come.
class LuckyCatTest : public DrawScreenTest {
protected:
    LuckyCatTest() {
        switchOn(TYPE_LUCKY_CAT);
        openActivity(TYPE_LUCKY_CAT);
    }

    /// What the five reels read, the ten-thousands first.
    std::string reels() const {
        // Walks the tree under Panel_7 depth first with a stack of its own and takes each Panel_1
        // as one reel. A reel's digit is read from how far its strip is moved, not from a text: a
        // strip at y = -3 * kDigitHeight gives 3, and one that has rolled on to place 13 gives 3
        // too.
        std::string shown;
        std::vector<const Node*> pending{findShown("Panel_7")};
        while (!pending.empty()) {
            const Node* at = pending.back();
            pending.pop_back();
            if (at->getName() == "Panel_1") {
                const int place = static_cast<int>(std::lround(-at->getPosition().y / LA_LuckyCatNode::kDigitHeight));
                // Reels are met from the units upwards, so each digit goes in front of those
                // already read.
                shown.insert(shown.begin(), static_cast<char>('0' + place % 10));
                continue;
            }
            // Pushed in reverse, so that the children are popped in their own order; the order of
            // the digits rests on it.
            for (auto child = at->getChildren().rbegin(); child != at->getChildren().rend(); ++child)
                pending.push_back(child->get());
        }
        return shown;
    }
};

// An empty state means no exchange made yet and a first cost of 288. The press before the state
// sends nothing, and neither does one with 287, a single diamond short.
TEST_F(LuckyCatTest, AFreshCatOffersTenExchangesFromTheFirstCost) {
    press("Button_cost");
    EXPECT_TRUE(server.sent<pb::DceExchangeLuckyCat>().empty());
    server.push<pb::DseLuckyCatData>("");
    settle();
    EXPECT_EQ(textOf("Text_cost"), "288");
    EXPECT_FALSE(findShown("Text_isfinish"));
    screenshot("lucky_cat");
    player.cash = 287;
    press("Button_cost");
    EXPECT_TRUE(server.sent<pb::DceExchangeLuckyCat>().empty());
}

TEST_F(LuckyCatTest, AWinRollsTheReelsAndCountsTheDiamondsUp) {
    server.push<pb::DseLuckyCatData>("");
    settle();
    press("Button_cost");
    // The second press comes before the reply and must not send a second request.
    press("Button_cost");
    ASSERT_EQ(server.sent<pb::DceExchangeLuckyCat>().size(), 1u);
    // The holding changes before the reply arrives, by the win less the cost: 331 - 288 = 43. The
    // tip names this net gain, not the 331 that the reels show.
    player.cash += 331 - 288;
    server.push<pb::DseExchangeLuckyCat>("res: 0 index: 1 getcash: 331");
    // The tip waits for the reels: it is absent 2.4 s after the reply and there at 3 s. The figure
    // of the holding is checked 2 s later, when its count has ended.
    advance(2.4);
    EXPECT_FALSE(shows("获得43钻石"));
    advance(.6);
    EXPECT_TRUE(shows("获得43钻石"));
    advance(2);
    EXPECT_EQ(textOf("Text_gem_num"), std::to_string(player.cash));
    EXPECT_EQ(textOf("Text_cost"), std::to_string(LA_LuckyCatViewLogic::nextCost(1)));
    screenshot("lucky_cat_won");
    press("Button_cost");
    EXPECT_EQ(server.sent<pb::DceExchangeLuckyCat>().size(), 2u);
}

// All five reels have to be set for a win of three digits. If only 331 were written, the 1 and the
// 2 of 12000 would stay in front and the reels would read 12331.
TEST_F(LuckyCatTest, AShorterWinClearsTheLeadingDigitsOfTheLongerOne) {
    server.push<pb::DseLuckyCatData>("lastindex: 1 lastcash: 12000");
    settle();
    EXPECT_EQ(reels(), "12000");
    press("Button_cost");
    server.push<pb::DseExchangeLuckyCat>("res: 0 index: 2 getcash: 331");
    advance(5);
    EXPECT_EQ(reels(), "00331");
}

// A record scrambled to the ends of the range while the reels roll leaves the count whole and ends it on the holding.
TEST_F(LuckyCatTest, AHoldingAtAnEndOfItsRangeCountsUpWithoutWrapping) {
    server.push<pb::DseLuckyCatData>("");
    settle();
    using Limits = std::numeric_limits<std::int64_t>;
    // The order of the two rounds matters. The first ends on the lowest value, and the second tip
    // is the highest value although the holding is already at the highest before the press. The
    // gain is thus counted from the figure the last round ended on, and a difference too large for
    // 64 bits is held at the limit.
    for (const auto& [after, tip] :
         {std::pair{Limits::min(), "获得-9223372036854775808钻石"}, {Limits::max(), "获得9223372036854775807钻石"}}) {
        // Restores a holding that can pay for the exchange, as the first round leaves it at the
        // lowest value.
        player.cash = Limits::max();
        press("Button_cost");
        press("Button_cost");
        player.cash = after;
        server.push<pb::DseExchangeLuckyCat>("res: 0 index: 1 getcash: 331");
        advance(3);
        EXPECT_TRUE(shows(tip)) << after;
        advance(2);
        EXPECT_EQ(textOf("Text_gem_num"), std::to_string(after));
    }
}

// A state that comes while the reels still roll sets them all rolling again: the win is told once the last has stopped.
TEST_F(LuckyCatTest, AStateAmidTheRollTellsTheWinOnceTheLastReelHasStopped) {
    server.push<pb::DseLuckyCatData>("");
    settle();
    press("Button_cost");
    player.cash += 12345 - 288;
    server.push<pb::DseExchangeLuckyCat>("res: 0 index: 1 getcash: 12345");
    // The state arrives 2.5 s into the roll, before the tip is due. At 2.8 s after it, 5.3 s after
    // the reply, there is still no tip; at 3.1 s after it the tip is up. Without the fresh roll it
    // would have shown by 3 s after the reply.
    advance(2.5);
    server.push<pb::DseLuckyCatData>("lastindex: 1 lastcash: 12345");
    advance(2.8);
    EXPECT_FALSE(shows("获得12057钻石"));
    advance(.3);
    EXPECT_TRUE(shows("获得12057钻石"));
    EXPECT_EQ(reels(), "12345");
    advance(2);
    EXPECT_EQ(textOf("Text_gem_num"), std::to_string(player.cash));
}

// Covers both ends of an exchange: a refusal must free the button for another request, while the
// tenth success replaces the cost with the finished text, and a further press leaves the count of
// requests at 2.
TEST_F(LuckyCatTest, ARefusalGivesTheButtonBackAndTheLastExchangeEndsIt) {
    server.push<pb::DseLuckyCatData>("lastindex: 9 lastcash: 10500");
    settle();
    press("Button_cost");
    server.push<pb::DseExchangeLuckyCat>("res: 3");
    settle();
    press("Button_cost");
    EXPECT_EQ(server.sent<pb::DceExchangeLuckyCat>().size(), 2u);
    server.push<pb::DseExchangeLuckyCat>("res: 0 index: 10 getcash: 37000");
    advance(5);
    EXPECT_TRUE(findShown("Text_isfinish"));
    EXPECT_FALSE(findShown("pic_gem"));
    press("Button_cost");
    EXPECT_EQ(server.sent<pb::DceExchangeLuckyCat>().size(), 2u);
}

// What a take's reply leaves out counts as 0, not as the figure of the state before it.
TEST_F(LuckyCatTest, ATakesReplyOutweighsTheStateEvenWhereItIsSilent) {
    server.push<pb::DseLuckyCatData>("lastindex: 4 lastcash: 12000");
    settle();
    EXPECT_EQ(textOf("Text_cost"), std::to_string(LA_LuckyCatViewLogic::nextCost(4)));
    press("Button_cost");
    // The reply has no index, which reads as 0, so the cost falls back to that of the first
    // exchange, 288, instead of staying at nextCost(4).
    server.push<pb::DseExchangeLuckyCat>("res: 0 getcash: 331");
    advance(5);
    EXPECT_EQ(textOf("Text_cost"), "288");
}

class DiamondFlipTest : public DrawScreenTest {
protected:
    /// The activity began that many days ago and lasts eight days from then.
    void openOnDay(int day) {
        // Puts the present 60 s into the given day. For day 3 the start is two days and 60 s ago
        // and the end is six days less 61 s ahead, which is eight days less one second after the
        // start.
        switchOn(TYPE_CONTINUSOUS, "", 8 * kSecondsPerDay - 60 - (day - 1) * kSecondsPerDay - 1);
        switches.mutable_funcswitch(0)->set_start_time(kNow - (day - 1) * kSecondsPerDay - 60);
        // The start is edited in the message after switchOn, so the message is pushed again before
        // the screen opens and reads the period.
        server.push(switches);
        settle();
        openActivity(TYPE_CONTINUSOUS);
    }
};

// Each turned card adds a digit in front of those of earlier days, and -1, an unturned card, adds
// none: {1, 2, -1, 4} gives 421. With no card turned the number is 0.
TEST(DiamondFlipNumber, TheLatestDayLeads) {
    EXPECT_EQ(LA_ContinusousSignInViewLogic::baseNumber({8, 7, -1, -1, -1, -1, -1}), 78);
    EXPECT_EQ(LA_ContinusousSignInViewLogic::baseNumber({1, 2, -1, 4}), 421);
    EXPECT_EQ(LA_ContinusousSignInViewLogic::baseNumber({-1, -1}), 0);
}

TEST_F(DiamondFlipTest, TodaysCardFlipsOnceAndPaysAfterAMoment) {
    Opened<route::AwardDetail> awards;
    openOnDay(3);
    server.push<pb::DseTurnoverData>(
        "cardlist { number: 8 reward: true } cardlist { number: -1 } cardlist { number: -1 } finalrewardnum: 0");
    settle();
    EXPECT_TRUE(shows("5日后可领取"));
    screenshot("diamond_flip");
    // Day 2 was missed and its card can no longer be turned; only the card of the current day
    // sends a request.
    press("card_2");
    EXPECT_TRUE(server.sent<pb::DceTurnover>().empty());
    press("card_3");
    ASSERT_EQ(server.sent<pb::DceTurnover>().size(), 1u);
    server.push<pb::DseTurnover>("res: 0 num: 7");
    settle();
    // Closing has no effect between the reply and the award, so the screen is still there to pay
    // it a moment later.
    press("Button_close");
    EXPECT_TRUE(findShown("Button_close"));
    advance(1);
    ASSERT_EQ(awards.size(), 1u);
    // The card pays eight diamonds for each point of its number: 7 * 8 = 56.
    EXPECT_EQ(awards[0].rewards, (std::vector<Reward>{{RewardKind::Diamond, 0, 56}}));
}

TEST_F(DiamondFlipTest, ACardReportedUnturnedAgainHidesItsDigit) {
    openOnDay(3);
    server.push<pb::DseTurnoverData>(
        "cardlist { number: 8 reward: true } cardlist { number: -1 } "
        "cardlist { number: 5 reward: true } finalrewardnum: 0");
    settle();
    server.push<pb::DseTurnoverData>(
        "cardlist { number: 8 reward: true } cardlist { number: -1 } "
        "cardlist { number: -1 } finalrewardnum: 0");
    settle();
    Node* card = findShown("card_3");
    ASSERT_TRUE(card);
    // The same node is read again after the later states, so this test relies on the card keeping
    // its nodes when it is redrawn.
    Node* front = card->findChild("Panel_front");
    ASSERT_TRUE(front);
    EXPECT_FALSE(front->isVisible());
    // Taken back before the digit has come up: it stays hidden.
    server.push<pb::DseTurnoverData>(
        "cardlist { number: 8 reward: true } cardlist { number: -1 } "
        "cardlist { number: 5 reward: true } finalrewardnum: 0");
    // Pushed with no settling in between, so that the turn begun by the state before is still
    // under way and must not bring the digit up afterwards.
    server.push<pb::DseTurnoverData>(
        "cardlist { number: 8 reward: true } cardlist { number: -1 } "
        "cardlist { number: -1 } finalrewardnum: 0");
    settle();
    EXPECT_FALSE(front->isVisible());
    EXPECT_TRUE(shows("当前\n可翻"));
}

TEST_F(DiamondFlipTest, AScreenLeftOpenAsTheDayTurnsOffersTheNewDaysCard) {
    // The third day of the activity ends 30 s after the screen opens.
    switchOn(TYPE_CONTINUSOUS, "", 5 * kSecondsPerDay + 29);
    switches.mutable_funcswitch(0)->set_start_time(kNow - 3 * kSecondsPerDay + 30);
    server.push(switches);
    settle();
    openActivity(TYPE_CONTINUSOUS);
    server.push<pb::DseTurnoverData>(
        "cardlist { number: 8 reward: true } cardlist { number: 1 reward: true } cardlist { number: -1 } "
        "cardlist { number: -1 } finalrewardnum: 0");
    settle();
    EXPECT_TRUE(shows("5日后可领取"));
    // Passes the turn of the day at 30 s with 2 s to spare. No new state is pushed, so the screen
    // has to notice the change from the clock alone.
    advance(32);
    EXPECT_TRUE(shows("4日后可领取"));
    press("card_3");
    EXPECT_TRUE(server.sent<pb::DceTurnover>().empty()) << "yesterday's card is gone by";
    press("card_4");
    EXPECT_EQ(server.sent<pb::DceTurnover>().size(), 1u);
}

TEST_F(DiamondFlipTest, APeriodFromTheFirstSecondToTheLastCountsItsDays) {
    switchOn(TYPE_CONTINUSOUS);
    switches.mutable_funcswitch(0)->set_start_time(std::numeric_limits<int>::min());
    switches.mutable_funcswitch(0)->set_end_time(std::numeric_limits<int>::max());
    server.push(switches);
    settle();
    openActivity(TYPE_CONTINUSOUS);
    server.push<pb::DseTurnoverData>("cardlist { number: 8 } finalrewardnum: 0");
    settle();
    // Widened before subtracting, because the distance from the lowest int to the present does not
    // fit in an int.
    const std::int64_t since = std::int64_t{kNow} - std::numeric_limits<int>::min();
    const std::int64_t today = (since + kSecondsPerDay - 1) / kSecondsPerDay;
    // The period spans 4294967295 s, which is 49710 whole days and a part of one, so 49711 counted
    // days. The days left are those after today.
    EXPECT_EQ(textOf("Text_get"), fmt::format("{}日后可领取", 49711 - today));
}

// 2147483647 * 8 = 17179869176 is beyond 32 bits, so the product has to be worked out in a wider
// type.
TEST_F(DiamondFlipTest, AFlipOfTheLargestNumberPaysItsDiamondsWhole) {
    Opened<route::AwardDetail> awards;
    openOnDay(1);
    server.push<pb::DseTurnoverData>("cardlist { number: -1 } finalrewardnum: 0");
    settle();
    press("card_1");
    server.push<pb::DseTurnover>("res: 0 num: 2147483647");
    advance(1);
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].rewards, (std::vector<Reward>{{RewardKind::Diamond, 0, 17179869176}}));
}

TEST_F(DiamondFlipTest, TheGrandPrizeIsClaimedOnTheLastDay) {
    openOnDay(8);
    server.push<pb::DseTurnoverData>(
        "cardlist { number: 8 reward: true } cardlist { number: 7 reward: true } "
        "cardlist { number: -1 } finalrewardnum: 4");
    settle();
    EXPECT_TRUE(shows("领取金币大奖"));
    // The digits 8 and 7 make the base number 78, and the multiplier 4 gives 78 * 4 = 312.
    EXPECT_TRUE(shows("金币大奖：312"));
    press("Button_get");
    EXPECT_EQ(server.sent<pb::DceTurnoverReward>().size(), 1u);
}

// On the last day a finalrewardnum of 0 means that the multiplier is still to be turned: the dot
// stays, and card_8 sends the same request as an ordinary card. The list holds no entry for that
// card.
TEST_F(DiamondFlipTest, AnUnflippedMultiplierSentAsZeroKeepsTheDot) {
    openOnDay(8);
    server.push<pb::DseTurnoverData>("cardlist { number: 8 reward: true } finalrewardnum: 0");
    settle();
    EXPECT_TRUE(LimitActivityManager::get().hasRedDot(TYPE_CONTINUSOUS));
    press("card_8");
    EXPECT_EQ(server.sent<pb::DceTurnover>().size(), 1u);
}

}  // namespace
}  // namespace zorvy
