/*
 * Tests the commander draw: its page, the request for ten draws, and how a reply is turned into
 * the data of the reveal. The fixture puts its own handler on the reveal's route, so a successful
 * draw ends as an entry in a list and the tests can look at the exact values passed on. It also
 * pushes a ranking and the player's data, so tests start from a page that lists the player first
 * with a score of 200.
 */
#include "engine/text/Label.h"
#include "protocol/activity_draw.pb.h"
#include "protocol/ranking.pb.h"
#include "routes/Router.h"
#include "routes/ShopRoutes.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"

namespace zorvy {
namespace {

class LimitedCaptainTest : public DrawScreenTest {
protected:
    LimitedCaptainTest() {
        // Keeps a copy of each result, which stays readable after the router's call has returned.
        Router::get().add<route::RecruitResult>(
            [this](const route::RecruitResult& result) { shown.push_back(result); });
        switchOn(TYPE_LIMIT_CAPTAIN, "10200|1|2|486|1151");
        openActivity(TYPE_LIMIT_CAPTAIN);
        server.push<pb::DseRankList>("type: 13 data { list { rank: 1 uid: \"me\" name: \"舰长\" score: 200 } }");
        // The last free draw was taken just now, so the page shows the diamond price instead of a
        // free draw.
        server.push<pb::DseLimitCaptainData>(fmt::format("rank: 1 score: 200 lastfreetime: {}", kNow));
        settle();
    }

    std::vector<route::RecruitResult> shown;
};

TEST_F(LimitedCaptainTest, ACommanderAlreadyOwnedIsMarkedOnEachOfItsCards) {
    EXPECT_EQ(textOf("Text_progress_num"), "200/300");
    EXPECT_TRUE(findShown("gem_1"));
    // The offer of a piece reads at one size, its piece in gold.
    const std::optional<TextRun> words = runShowing("每次抽取将额外获得随机橙色碎片1个，并有几率获得");
    const std::optional<TextRun> piece = runShowing("曾国晟碎片");
    ASSERT_TRUE(words && piece);
    EXPECT_EQ(words->fontSize, 22.f);
    EXPECT_EQ(piece->fontSize, 22.f);
    EXPECT_EQ(piece->color, Color::rgb(0xFFC000));
    screenshot("limited_captain");
    press("Button_gem");
    EXPECT_TRUE(server.lastSent<pb::DceLimitCaptain>().ten());
    std::string main;
    std::string second;
    for (int draw = 0; draw < 10; ++draw) {
        // The first two draws give commander 10200, the one the reply names in captainId, and the
        // other eight give 10100.
        main += fmt::format("droplist {{ type: 21 id: {} count: 1 }} ", draw < 2 ? 10200 : 10100);
        second += "droplist { type: 22 id: 101 count: 1 } ";
    }
    server.push<pb::DseLimitCaptain>(fmt::format(
        "res: 0 ten: true score: 100 maindrop {{ {} }} seconddrop {{ {} }} captainId: 10200", main, second));
    settle();
    ASSERT_EQ(shown.size(), 1u);
    // Both cards of the named commander are marked as pieces, while the first card of the other
    // commander is not. The marks run by position alongside the drawn cards.
    EXPECT_TRUE(shown[0].ispiecelist[0]);
    EXPECT_TRUE(shown[0].ispiecelist[1]);
    EXPECT_FALSE(shown[0].ispiecelist[2]);
    EXPECT_EQ(shown[0].secondDroplist.size(), 10u);
}

// The reveal takes its limited form from the extra pieces as they came; a draw without any shows as a plain recruit.
TEST_F(LimitedCaptainTest, TheRevealIsLimitedOnlyWithExtraPieces) {
    // The second value is the list of extra piece ids expected in the result: the one id sent, or
    // an empty list when the reply has no seconddrop.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"seconddrop { droplist { type: 22 id: 101 count: 1 } }", {101}}, {"", {}}};
    for (const auto& [pieces, second] : cases) {
        // Drops the results of the round before, so that the size and index below belong to this
        // reply.
        shown.clear();
        server.push<pb::DseLimitCaptain>("res: 0 maindrop { droplist { type: 21 id: 10100 count: 1 } } " + pieces);
        settle();
        ASSERT_EQ(shown.size(), 1u) << pieces;
        EXPECT_EQ(shown[0].secondDroplist, second) << pieces;
        advance(3);
    }
}

TEST_F(LimitedCaptainTest, TheCardNamesItsCommanderInThePalerShadeOfItsQuality) {
    const std::pair<int, Color> commanders[] = {
        {10200, *Color::fromHex("D2D3C4")}, {40100, Color{149, 139, 226}}, {50100, *Color::fromHex("FA7E32")}};
    for (const auto& [id, colour] : commanders) {
        // Rewrites the record in place instead of adding one. The page is then left and opened
        // again, so that it is built from the new commander.
        switches.mutable_funcswitch(0)->set_para(fmt::format("{}|1|2|486|1151", id));
        server.push(switches);
        pressBack();
        settle();
        openActivity(TYPE_LIMIT_CAPTAIN);
        // The cast also checks that the node is a label; any other kind of node gives null and
        // ends the test here.
        const auto* name = dynamic_cast<const Label*>(findShown("txt_name1"));
        ASSERT_TRUE(name) << id;
        EXPECT_EQ(name->getTextColor(), colour) << id;
    }
}

// The place reads in the layout's words; a player off the list reads no more than that.
TEST_F(LimitedCaptainTest, ThePlaceReadsNotListedAloneAtRank0) {
    EXPECT_EQ(textOf("Text_my_rank"), "当前排名：1");
    // Rank 0 means not listed. The words for a place, shown with rank 1 above, must then go too
    // and not stand in front of the text.
    server.push<pb::DseLimitCaptainData>(fmt::format("rank: 0 score: 200 lastfreetime: {}", kNow));
    settle();
    EXPECT_EQ(textOf("Text_my_rank"), "未上榜");
    screenshot("limited_captain_unlisted");
}

TEST_F(LimitedCaptainTest, TheTenDrawNeedsItsWholePrice) {
    // Falls short of the price of ten draws, so the page offers a recharge and sends no request.
    player.cash = 2799;
    press("Button_gem");
    EXPECT_TRUE(server.sent<pb::DceLimitCaptain>().empty());
    EXPECT_TRUE(shows("钻石不足，是否前往充值？"));
}

// Only 0 is a draw: one answered below 0 or past the table is refused in silence; one without a code reads as 0.
TEST_F(LimitedCaptainTest, OnlyACodeOf0IsADraw) {
    // The number is the running total of reveals, as the list is not cleared between rounds: it
    // stays 0 through three refusals and reaches 1 with the reply that has no code.
    const std::pair<std::string, std::size_t> cases[] = {{"res: 3 ", 0}, {"res: -1 ", 0}, {"res: 8 ", 0}, {"", 1}};
    for (const auto& [code, reveals] : cases) {
        server.push<pb::DseLimitCaptain>(code + "maindrop { droplist { type: 21 id: 10100 count: 1 } }");
        settle();
        EXPECT_EQ(shown.size(), reveals) << code;
        if (code == "res: 3 ") EXPECT_TRUE(shows("次数不足"));
        EXPECT_EQ(shows("抽奖成功"), reveals > 0) << code;
        // Lets time pass between the rounds, so that the toast of one does not linger into the
        // next.
        advance(3);
    }
}

}  // namespace
}  // namespace zorvy
