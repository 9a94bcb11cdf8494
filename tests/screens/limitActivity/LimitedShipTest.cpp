/*
 * Tests the ship draw: the page with its free draw, the reveals of one and of ten cards, and how
 * the two depend on each other. A reply pushed to the page opens or refills a reveal; the reveal's
 * buttons ask for further draws, and closing the page takes the reveal with it. The fixture opens
 * the page with a ranking, and showState() then gives the player's own data. Time matters
 * throughout: advance() runs the card turns, the free draw's wait and the pause between ten draws.
 */
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ShopEvents.h"
#include "model/player/PropertyKey.h"
#include "protocol/activity_draw.pb.h"
#include "protocol/ranking.pb.h"
#include "screens/limitActivity/LimitTankReveal.h"
#include "tables/RankTypes.h"
#include "tables/ShipTables.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/Recorders.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

class LimitedShipTest : public DrawScreenTest {
protected:
    LimitedShipTest() {
        switchOn(TYPE_LIMIT_TANK, "10200|60101|60102|172|1150");
        openActivity(TYPE_LIMIT_TANK);
        server.push<pb::DseRankList>(
            "type: 11 rank: 0 data { list { rank: 1 uid: \"p1\" name: \"对手\" score: 900 } }");
    }

    void showState(int lastFree, int score = 200) {
        // The last free draw is given as a time in seconds, from which the page works out when the
        // next is due.
        server.push<pb::DseLimitTankData>(fmt::format("rank: 0 score: {} lastfreetime: {}", score, lastFree));
        settle();
    }

    /// `extra` adds drawn ships of other ids.
    static std::string draw(bool ten, int ships, std::string_view extra = "") {
        std::string main;
        std::string second;
        for (int i = 0; i < ships; ++i) main += "droplist { type: 11 id: 10200 count: 1 } ";
        for (int i = 0; i < ships; ++i) second += "droplist { type: 8 id: 101 count: 3 } ";
        // The score is 10 for each of the counted ships, and `extra` adds none. Every reply starts
        // with "res: 0 ", which a later test cuts off to put in other codes.
        return fmt::format("res: 0 mode: 2 ten: {} score: {} maindrop {{ {} {} }} seconddrop {{ {} }}", ten, ships * 10,
                           main, extra, second);
    }
};

TEST_F(LimitedShipTest, TheFreeDrawComesDueTwentyHoursAfterTheLast) {
    // 72000 seconds are twenty hours, and the last free draw was 71999 seconds ago: one second is
    // still missing, so the diamond price shows.
    showState(kNow - 72000 + 1);
    EXPECT_FALSE(findShown("Text_free_once"));
    EXPECT_TRUE(findShown("gem_1"));
    EXPECT_EQ(textOf("Text_progress_num"), "200/300");
    EXPECT_EQ(textOf("Text_my_rank"), "当前排名：未上榜");
    screenshot("limited_ship");
    // Passes the due time without any new data from the server, so the page has to notice it by
    // itself.
    advance(2);
    EXPECT_TRUE(findShown("Text_free_once"));
    press("Button_once");
    // Mode 1 is the free draw; the draws paid with diamonds below go out as mode 2.
    EXPECT_EQ(server.lastSent<pb::DceLimitTank>().mode(), 1);
}

TEST_F(LimitedShipTest, TheShipLevelBadgeExplainsTheLevelAndThePictureOpensTheShip) {
    Heard<event::Explain_Show> help;
    Heard<event::MenuOpt_OpenView> opened;
    showState(kNow);
    press("pic_tank");
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened.front().id, 10200);
    // The picture opens the ship by its id and must not call up the help, which belongs to the
    // badge alone.
    EXPECT_TRUE(help.empty());
    press("ship_mark");
    ASSERT_EQ(help.size(), 1U);
    EXPECT_EQ(help.front().topic, 60);
}

TEST_F(LimitedShipTest, TenDrawsAreRevealedAndAShortListGetsOnlyItsCards) {
    showState(kNow);
    press("Button_gem");
    EXPECT_TRUE(server.lastSent<pb::DceLimitTank>().ten());
    server.push<pb::DseLimitTank>(draw(true, 10));
    advance(2);
    EXPECT_TRUE(findShown("card_10"));
    screenshot("limited_ship_ten");

    // A reply with fewer ships, one of them unknown, refills the same reveal without reading past its list.
    server.push<pb::DseLimitTank>(draw(true, 3, "droplist { type: 11 id: 99999 count: 1 }"));
    advance(2);
    // Three known ships get cards 1 to 3. The unknown id 99999 is the fourth entry and gets none,
    // and the cards left from the ten before must be hidden.
    EXPECT_TRUE(findShown("card_3"));
    EXPECT_FALSE(findShown("card_4"));
    EXPECT_TRUE(shows("希佩尔海军上将级碎片"));
    press("btn_close");
    EXPECT_FALSE(findShown("card_1"));
}

TEST_F(LimitedShipTest, ASingleDrawFromTheTenCardsOpensTheOneCardReveal) {
    showState(kNow);
    server.push<pb::DseLimitTank>(draw(true, 10));
    advance(2);
    press("btn_again_1");
    // The ten cards go away with the press, before the server has answered.
    EXPECT_FALSE(findShown("card_1"));
    EXPECT_EQ(server.lastSent<pb::DceLimitTank>().mode(), 2);
    server.push<pb::DseLimitTank>(draw(false, 1));
    advance(2);
    EXPECT_TRUE(findShown("btn_again"));
    screenshot("limited_ship_once");
}

TEST_F(LimitedShipTest, ADrawAgainTurnsTheSingleCardOnce) {
    showState(kNow);
    server.push<pb::DseLimitTank>(draw(false, 1));
    advance(2);
    ASSERT_TRUE(findShown("btn_again"));
    // A second turn would show the card's back again after its face.
    Heard<event::FlashCard_Show_Card> turns;
    server.push<pb::DseLimitTank>(draw(false, 1));
    advance(2);
    // Counts just the turns after the second reply, since the recorder was set up when the first
    // card had already been turned.
    EXPECT_EQ(turns.size(), 1U);
    EXPECT_TRUE(findShown("btn_again"));
}

TEST_F(LimitedShipTest, TheRevealClosesWithTheDrawPage) {
    showState(kNow);
    server.push<pb::DseLimitTank>(draw(false, 1));
    advance(2);
    ASSERT_TRUE(findShown("btn_again"));
    // Closes the page itself while the reveal lies open over it. The reveal must not be left
    // behind without its page.
    ViewStack::get().getLogicLvByName("LA_LimitTankView").logic->closeAtOnce();
    settle();
    EXPECT_FALSE(findShown("btn_again"));
    EXPECT_FALSE(findShown("Button_once"));
}

TEST_F(LimitedShipTest, ADrawAnsweredWhileThePageLeavesShowsNoCards) {
    showState(kNow);
    BaseLogic* page = ViewStack::get().getLogicLvByName("LA_LimitTankView").logic;
    ASSERT_TRUE(page);
    // Starts the closing, and the reply is pushed with no time in between, so it arrives while the
    // page is still on its way out.
    page->closeView();
    server.push<pb::DseLimitTank>(draw(false, 1));
    advance(2);
    EXPECT_FALSE(findShown("btn_again"));
    // The page must be gone as well; the late reply must not keep it in the stack.
    EXPECT_FALSE(ViewStack::get().getLogicLvByName("LA_LimitTankView").logic);
}

TEST_F(LimitedShipTest, TheRevealsDrawAgainForDiamondsOnlyAndTheTenDrawOnceInTwoSeconds) {
    FakePrompts& prompts = FakePrompts::install();
    // Ten seconds past the twenty hours. A draw from the reveal must still go out as a paid one,
    // so the free draw has to be available for the test to prove it.
    showState(kNow - 72000 - 10);  // the free draw is due
    server.push<pb::DseLimitTank>(draw(false, 1));
    advance(2);
    EXPECT_EQ(textOf("Text_point_rank"), "当前排名：未上榜");
    // The count of 3 comes from the pieces in the reply's second list, and its colour from the
    // quality of piece 101 in the table.
    const std::optional<TextRun> count = runShowing("x3");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->color, Color::fromHex(PropertyKey::getHexColor(TankPieceDataTemplate::find(101)->quality)));
    EXPECT_EQ(count->fontSize, 24);

    // 280 diamonds buy one more, never the free one; 279 ask for a recharge and send nothing.
    const auto drawsSent = [this] { return server.sent<pb::DceLimitTank>().size(); };
    // The requests are compared with a starting count, as the fake server keeps those sent
    // earlier.
    std::size_t before = drawsSent();
    player.cash = 280;
    press("btn_again");
    ASSERT_EQ(drawsSent(), before + 1);
    EXPECT_EQ(server.lastSent<pb::DceLimitTank>().mode(), 2);
    EXPECT_FALSE(server.lastSent<pb::DceLimitTank>().ten());
    server.push<pb::DseLimitTank>(draw(false, 1));
    advance(2);
    player.cash = 279;
    press("btn_again");
    EXPECT_EQ(drawsSent(), before + 1);
    EXPECT_EQ(prompts.dialogText(), "钻石不足，是否前往充值？");
    prompts.dismiss();
    // Closes the single reveal, so the ten cards that follow open on a clean page.
    postEvent(event::FlashCard_Exit{});
    settle();

    // A second tap on the ten draw within two seconds sends nothing, even once the first is answered.
    player.cash = 2800;
    server.push<pb::DseLimitTank>(draw(true, 10));
    advance(2);
    before = drawsSent();
    press("btn_again_10");
    ASSERT_EQ(drawsSent(), before + 1);
    EXPECT_TRUE(server.lastSent<pb::DceLimitTank>().ten());
    // The answer is in, but it does not lift the pause: the press below still falls within the two
    // seconds.
    server.push<pb::DseLimitTank>(draw(true, 10));
    settle();
    press("btn_again_10");
    EXPECT_EQ(drawsSent(), before + 1);
    // Once two more seconds have passed, the same button sends again.
    advance(2);
    press("btn_again_10");
    EXPECT_EQ(drawsSent(), before + 2);
    server.push<pb::DseLimitTank>(draw(true, 10));
    advance(2);

    // The single draw closes the ten cards before it asks for diamonds.
    player.cash = 279;
    press("btn_again_1");
    EXPECT_EQ(drawsSent(), before + 2);
    EXPECT_EQ(prompts.dialogText(), "钻石不足，是否前往充值？");
    EXPECT_FALSE(findShown("card_1"));
}

// Only 0 is a draw: one answered below 0 or past the table is refused in silence; one without a code reads as 0.
TEST_F(LimitedShipTest, OnlyACodeOf0IsADraw) {
    showState(kNow);
    // Cuts the leading code off the reply, so that each case can put its own in front or leave it
    // out.
    const std::string ship = draw(false, 1).substr(std::string_view("res: 0 ").size());
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"res: 3 ", "次数不足", false}, {"res: -1 ", "", false}, {"res: 7 ", "", false}, {"", "抽奖成功", true}};
    for (const auto& [code, toast, revealed] : cases) {
        server.push<pb::DseLimitTank>(code + ship);
        advance(2);
        // An empty toast marks a code that is refused in silence. Those rounds check instead that
        // neither the success toast nor the reveal appears.
        if (!toast.empty()) EXPECT_TRUE(shows(toast)) << code;
        EXPECT_EQ(shows("抽奖成功"), revealed) << code;
        EXPECT_EQ(findShown("btn_again") != nullptr, revealed) << code;
        // Closes the reveal if there is one and lets the toasts run out, so that nothing from this
        // round is seen in the next.
        postEvent(event::FlashCard_Exit{});
        advance(3);
    }
}

TEST_F(LimitedShipTest, ARefreshedRankingThatGrewStillShowsItsLeader) {
    pushRanking(RANKLIST_TYPE::LIMIT_TANK, 10);
    EXPECT_TRUE(inRankingView("舰长1"));
    // Two more rows make the list longer, and the first place must still stand wholly within the
    // view after the refresh.
    pushRanking(RANKLIST_TYPE::LIMIT_TANK, 12);
    EXPECT_TRUE(inRankingView("舰长1"));
}

}  // namespace
}  // namespace zorvy
