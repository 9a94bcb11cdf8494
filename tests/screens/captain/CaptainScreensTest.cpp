/*
 * Drives the commander screens through a scripted server and simulated taps, and checks what they
 * show, send and store. The fixture loads the tables, sets up the player and pushes two ships and
 * four commanders, of whom c1 serves on s1. From there a test pushes a message or opens a route,
 * lets the screens settle, taps nodes by name and reads back labels, toasts and sent requests. The
 * models are reached through get(), so a test can also write to them directly, and a later step of
 * the same test builds on what an earlier one left there. The reveal tests also run the clock on
 * with advance() before they read the cards.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "components/Install.h"
#include "core/events/CaptainEvents.h"
#include "core/events/FleetEvents.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "model/activity/LuckActivities.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/CaptainData.h"
#include "model/modes/PveData.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "protocol/bag.pb.h"
#include "protocol/stage.pb.h"
#include "routes/CaptainRoutes.h"
#include "routes/Router.h"
#include "routes/ShopRoutes.h"
#include "screens/captain/CaptainPieceSellViewLogic.h"
#include "screens/captain/CaptainSeekViewLogic.h"
#include "screens/captain/CaptainUpgrade.h"
#include "screens/captain/CaptainViewLogic.h"
#include "screens/captain/Install.h"
#include "screens/captain/RecruitReveals.h"
#include "screens/fleet/Install.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/BaseLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

class CaptainScreensTest : public ScreenTest {
protected:
    // The components and screens are installed and the tables loaded before the first push, so
    // that the messages meet models that are ready for them. The ships and commanders come before
    // the line-up that refers to them by their server ids "s1" and "c1". A captionid of "0" leaves
    // s2 without a commander, so c2, c3 and c4 start out free. Several tests count on these
    // numbers.
    CaptainScreensTest() {
        installComponents();
        installCaptain();
        TankInfo::get().init();
        BattleTankListData::get().init();
        CaptainData::get().init();
        Shop::get().init();
        PveData::get().init();
        PlayerData::get().level = 60;
        PlayerData::get().cash = 1000;
        server.push<pb::DseTankList>(R"(tanklist { id: "s1" tankid: 42200 level: 1 }
                                        tanklist { id: "s2" tankid: 12100 level: 1 })");
        server.push<pb::DseCaptainList>(R"(nsignal: 0
            captainlist { id: "c1" captainid: 42100 level: 50 militaryrank: 0 }
            captainlist { id: "c2" captainid: 10100 level: 1 islock: false }
            captainlist { id: "c3" captainid: 10200 level: 1 islock: false }
            captainlist { id: "c4" captainid: 20300 level: 1 islock: false })");
        server.push<pb::DseBattleTankList>(R"(battletanklist { tankid: "s1" captionid: "c1" }
                                              battletanklist { tankid: "s2" captionid: "0" })");
    }

    // Stands in for the server's answer to a draw. It settles the screens but does not run the
    // reveal's time on, so callers advance the clock themselves before they look at the cards.
    void recruit(std::string_view reply) {
        server.push<pb::DseRecruitCaptain>(reply);
        settle();
    }

    // The shop's pointer to the reveal serves as the sign that one is open, so these tests also
    // prove that closing resets the pointer.
    bool revealOpen() const { return Shop::get()._bRecuritView != nullptr; }

    // A default member initialiser runs before the constructor's body, so the fake prompts are in
    // place before any screen is installed or any message pushed.
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(CaptainScreensTest, EveryRefusalFreesTheRevealAndANationWithoutBannerStillShowsTheCard) {
    recruit("res: 0 idlist: 10200 ispiecelist: false");  // of the one nation without a banner
    advance(2);
    ASSERT_TRUE(revealOpen());
    EXPECT_TRUE(findShown("btn_again"));
    screenshot("recruit_once");

    // Each pass asks for another draw, has it refused and then closes the reveal. The close must
    // work after every one of these codes, and the code is printed on failure because the checks
    // are the same for all three.
    for (const char* refusal : {"res: 3", "res: 6", "res: 9"}) {
        tap("btn_again");
        recruit(refusal);
        tap("Button_close");
        settle();
        EXPECT_FALSE(revealOpen()) << refusal;
        // Opens a fresh reveal, this time of a piece, so that the next pass has a btn_again to
        // tap.
        recruit("res: 0 idlist: 41700 ispiecelist: true");
        advance(2);
    }
}

TEST_F(CaptainScreensTest, ARevealClosedWhileLockedLeavesNoTimerBehind) {
    recruit(
        "res: 0 idlist: 41700 idlist: 40100 idlist: 30400 idlist: 30300 idlist: 42900 idlist: 42700 "
        "idlist: 42100 idlist: 10100 idlist: 10200 idlist: 20300 ispiecelist: false");
    ASSERT_TRUE(revealOpen());
    // Closed while it is locked, as the back key does, before the relay's refill comes due.
    server.push<pb::DseRecruitCaptain>("res: 0 idlist: 41700 ispiecelist: false");
    // The cast to a reference throws if the open reveal is of another class, and the assertion
    // above makes sure that there is one to dereference. Calling closeView directly gets round the
    // lock, which taps on the buttons would have to wait for.
    dynamic_cast<RecruitRevealLogic&>(*Shop::get()._bRecuritView).closeView();
    settle();
    EXPECT_FALSE(revealOpen());
    // Gives a timer that outlived the reveal the time to fire. If one did, the pushed refill would
    // bring the reveal or its first card back.
    advance(3);
    EXPECT_FALSE(revealOpen());
    EXPECT_FALSE(findShown("card_1"));
}

TEST_F(CaptainScreensTest, TheBadgeOfACommanderAlreadyOwnedLeavesItsFlagInViewOnEitherCard) {
    // Compares the two boxes in world space, because the badge and the flag may hang under
    // different parents. The size is the suffix of the node names: 1 for the card of a single
    // draw, 10 for the small cards of a ten-draw. The card must be on show, since its node is
    // dereferenced at once.
    const auto badgeClearsFlag = [this](int card, int size) {
        Node& face = *findShown(fmt::format("card_{}", card));
        const Rect badge = face.findChild(fmt::format("Panel_badge{}", size))->getWorldBox();
        const Rect flag = face.findChild(fmt::format("img_flag{}", size))->getWorldBox();
        return badge.intersection(flag).empty();
    };
    recruit("res: 0 idlist: 50200 ispiecelist: true");
    advance(3);
    EXPECT_TRUE(badgeClearsFlag(1, 1));
    tap("Button_close");
    settle();
    // The piece flags run parallel to the ids. They are true at places 1, 4, 8 and 10, and those
    // are the cards checked below.
    recruit(
        "res: 0 idlist: 50200 idlist: 40100 idlist: 30400 idlist: 20100 idlist: 10100 idlist: 42700 "
        "idlist: 42100 idlist: 10300 idlist: 10200 idlist: 20300 ispiecelist: true ispiecelist: false "
        "ispiecelist: false ispiecelist: true ispiecelist: false ispiecelist: false ispiecelist: false "
        "ispiecelist: true ispiecelist: false ispiecelist: true");
    advance(3);
    for (const int card : {1, 4, 8, 10}) EXPECT_TRUE(badgeClearsFlag(card, 10)) << "card " << card;
}

TEST_F(CaptainScreensTest, TheLimitedTenDrawsPointsStandClearOfTheCardsAndItsOneMoreShowsAPrice) {
    // The type is set on the model before the route opens, because the result passed to the route
    // holds only the drawn items and does not name the kind of draw.
    CaptainData::get().setRecruitType(CaptainData::RecruitType::SeniorTen);
    // The round brackets matter: they make ten copies of one value, while braces would make a list
    // of the two numbers 10 and 10100. The three lists run parallel, one entry for each card.
    open(route::RecruitResult{.idlist = std::vector<int>(10, 10100),
                              .ispiecelist = std::vector<bool>(10, false),
                              .secondDroplist = std::vector<int>(10, 101)});
    advance(3);
    const Rect points = findShown("Panel_limitcaptain")->getWorldBox();
    for (int card = 1; card <= 10; ++card) {
        // The points panel is compared with the inner Panel_result10 of each card, not with the
        // card node itself, whose box need not match what is drawn.
        const Node* face = findShown(fmt::format("card_{}", card))->findChild("Panel_result10");
        EXPECT_TRUE(points.intersection(face->getWorldBox()).empty()) << "card " << card;
    }
    EXPECT_EQ(textOf("txt_gem_count_1"), "280");
}

TEST_F(CaptainScreensTest, ASmallCardNamesItsExtraPieceOnceOnALineOfItsOwn) {
    CaptainData::get().setRecruitType(CaptainData::RecruitType::SeniorTen);
    // The cards all show commander 10100, whose name differs from that of the extra piece 501. The
    // name searched for below can therefore only come from the extra piece.
    open(route::RecruitResult{.idlist = std::vector<int>(10, 10100),
                              .ispiecelist = std::vector<bool>(10, false),
                              .secondDroplist = std::vector<int>(10, 501)});
    advance(3);
    for (int card = 1; card <= 10; ++card) {
        Node& face = *findShown(fmt::format("card_{}", card));
        std::vector<const Node*> lines;
        // A lambda held in an auto variable cannot name itself, so the recursive walk is held in a
        // std::function and captured by reference.
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            // Returning here skips the whole branch below a hidden node, so a label that is
            // visible itself but sits in a hidden layout is not counted.
            if (!node.isVisible()) return;
            const auto* label = dynamic_cast<const Label*>(&node);
            if (label && label->getString().find("小泽治三郎") != std::string::npos) lines.push_back(&node);
            for (const Ref<Node>& child : node.getChildren()) walk(*child);
        };
        walk(face);
        // Two labels would mean that the name is repeated, none that it is lost. This has to be an
        // ASSERT, because lines.front() below needs an element.
        ASSERT_EQ(lines.size(), 1U) << "card " << card;
        const Rect line = lines.front()->getWorldBox();
        // The height limit catches a name that has wrapped onto a second line, which the count of
        // labels above would miss.
        EXPECT_LT(line.size().height, 24) << "card " << card;
        for (const char* part : {"img_captain10", "txt_name10", "txt_rank10"})
            EXPECT_TRUE(line.intersection(face.findChild(part)->getWorldBox()).empty())
                << "card " << card << " " << part;
    }
}

TEST_F(CaptainScreensTest, ALimitedTenRevealRefilledWithFewerCommandersShowsOnlyThemAndThisDrawsPoints) {
    CaptainData::get().setRecruitType(CaptainData::RecruitType::SeniorTen);
    // The score stays in the activity's model between draws. The first reveal reads 100 here and
    // the refill must read the new value.
    LuckActivities::get()._limitCaptain.set_score(100);
    open(route::RecruitResult{.idlist = std::vector<int>(10, 10100),
                              .ispiecelist = std::vector<bool>(10, false),
                              .secondDroplist = std::vector<int>(10, 501)});
    advance(3);
    ASSERT_TRUE(shows("本次获得积分：100"));
    // The next draw brings two commanders that the tables know and one that they do not.
    LuckActivities::get()._limitCaptain.set_score(30);
    RecruitReveal* reveal = Shop::get()._bRecuritView;
    ASSERT_TRUE(reveal);
    // The same reveal is emptied and filled again without being closed, so cards 3 to 10 of the
    // first draw would stay on show if the refill did not hide them.
    reveal->clear();
    reveal->updateInfo(
        {.idlist = {10200, 20300, 99999}, .ispiecelist = {false, false, false}, .secondDroplist = {501, 501, 501}});
    advance(3);
    // Of the three ids sent, 99999 is not in the tables and gets no card. Cards 1 and 2 are thus
    // shown, and the third is as empty as the fourth to tenth.
    for (int card = 1; card <= 10; ++card)
        EXPECT_EQ(findShown(fmt::format("card_{}", card)) != nullptr, card <= 2) << "card " << card;
    // The text must read 30, neither the 100 of the earlier draw nor a sum of 130.
    EXPECT_TRUE(shows("本次获得积分：30"));
}

TEST_F(CaptainScreensTest, TheListHasATitleAloneAndTheDetailsHomeButtonLeadsHome) {
    open(route::Captain{1});
    settle();
    EXPECT_EQ(topBar(), "将 领 close");

    // The details open over the list, which stays on the stack beneath. The home button must
    // therefore close two screens, and both are looked up at the end.
    open(route::CaptainDetail{.captainId = 42102, .openType = 3, .showBottomType = 4});
    settle();
    EXPECT_EQ(topBar(), "home oil gold gem close");
    // Set to false first, so that finding it true afterwards proves that leaving the details by
    // the home button restored it.
    CaptainData::get().setShowGetPiece(false);
    tap("btn_home");
    settle();
    EXPECT_TRUE(CaptainData::get().getShowGetPiece());
    // The entry looked up for a name has a null logic once no such screen is on the stack.
    EXPECT_FALSE(ViewStack::get().getLogicLvByName("CaptainDetail").logic);
    EXPECT_FALSE(ViewStack::get().getLogicLvByName("CaptainViewLogic").logic);
}

// The route is opened without a tab, so the screen has to choose one itself. With 100 spirit it
// opens tab 2 on sub-tab 1. With no spirit it falls back to tab 1, even though 1000 advspirit is
// at hand.
TEST_F(CaptainScreensTest, TheMenuOpensOnTheNormalComposeListWhenOneIsAffordable) {
    server.push<pb::DseCaptainPieceList>("isall: true");
    struct Case {
        const char* souls;
        int tab;
        int subTab;
    };
    for (const Case& c : {Case{"spirit: 100", 2, 1}, Case{"spirit: 0 advspirit: 1000", 1, 0}}) {
        server.push<pb::DseCaptainChargeCount>(c.souls);
        open(route::Captain{});
        settle();
        // A dynamic_cast of a null pointer gives null again, so the one assertion below covers
        // both a missing screen and one of the wrong class.
        const auto* hub =
            dynamic_cast<const CaptainViewLogic*>(ViewStack::get().getLogicLvByName("CaptainViewLogic").logic);
        ASSERT_TRUE(hub) << c.souls;
        EXPECT_EQ(hub->mainTab(), c.tab) << c.souls;
        EXPECT_EQ(hub->subTab(), c.subTab) << c.souls;
        // The screen is closed so that the next case opens it anew and the choice of tab is made
        // again from the new counts.
        tap("btn_close");
        settle();
    }
}

TEST_F(CaptainScreensTest, TheRedAdvanceNamesWhatItLacksInTheOrderOfItsChecksAndSendsOnlyOnceConfirmed) {
    BagData::get().init();
    // Plenty of gold is given from the start, so that a lack of it can't be what stops the advance
    // in any of the cases.
    PlayerData::get().gold = 50000000;
    // With nsignal 1 the commander joins the list that the fixture pushed instead of replacing it.
    server.push<pb::DseCaptainList>(
        R"(nsignal: 1 captainlist { id: "c9" captainid: 51505 level: 1 militaryrank: 5 islock: false })");
    openScreen<CaptainUpgrade>(51505, 1);
    settle();
    // Each case mends what the one before lacked, so each toast proves the checks before it passed.
    struct Case {
        std::function<void()> mend;
        const char* toast;
    };
    // The first two cases stand on either side of the level limit: 79 is refused with the toast
    // about level 80, while 80 passes and the missing pieces are named next. Souls and then medals
    // follow, so changing the order of the checks on the screen breaks this table.
    const Case cases[] = {
        {[] { PlayerData::get().level = 79; }, "80级开启将领晋阶"},
        {[] { PlayerData::get().level = 80; }, "将领碎片不足"},
        {[this] {
             server.push<pb::DseCaptainPieceList>("isall: true captainpiecelist { captainpieceid: 515 count: 180 }");
         },
         "将领魂魄不足"},
        {[this] { server.push<pb::DseCaptainChargeCount>("advspirit: 100"); }, "英勇奖章不足"},
    };
    for (const Case& c : cases) {
        c.mend();
        settle();
        tap("Button_advance");
        settle();
        EXPECT_EQ(prompts.lastToast(), c.toast);
        // While anything is lacking the question must not come up either, since a player could
        // then confirm an advance that cannot be paid.
        EXPECT_EQ(prompts.dialogText(), "") << c.toast;
    }
    // Supplies the medals, the last thing lacking. The next tap brings the question instead of a
    // toast.
    server.push<pb::DsePropList>("proplist { id: 1167 count: 150 }");
    settle();
    tap("Button_advance");
    settle();
    // Checked while the question is still open: the request may go out only after the right-hand
    // button is pressed.
    EXPECT_TRUE(server.sent<pb::DceUpgradeMilitaryRank>().empty());
    EXPECT_EQ(prompts.dialogText(), "将领晋阶后，该将领的等级继承，同时会激活晋阶属性伤害加成+9%，是否晋阶？");
    prompts.pressRight();
    settle();
    // The request names the commander by the server's id "c9", not by the template number 51505
    // that the screen was opened with.
    EXPECT_EQ(server.lastSent<pb::DceUpgradeMilitaryRank>().captainid(), "c9");
}

TEST_F(CaptainScreensTest, TheRecruitingOffersAndTheirPicturesShrinkByATenthWhileHeld) {
    for (const int panel : {1, 2}) {
        open(route::CaptainRecruit{.viewType = panel});
        settle();
        const auto names = panel == 1
                               ? std::vector{"Button_1_1", "Button_1_2", "img_pt_danchou", "img__pt_shilianchou"}
                               : std::vector{"Button_2_1", "Button_2_2", "img_gj_danchou", "img__gj_shilianchou"};
        for (const char* name : names) {
            const auto* offer = dynamic_cast<const Button*>(findShown(name));
            ASSERT_TRUE(offer) << name;
            EXPECT_FLOAT_EQ(offer->getPressedScale(), .9f) << name;
        }
        // The touch is begun and not ended, so the button stays pressed for the frame that the
        // picture is taken from.
        Input::get().touchBegan(findShown(names[0])->getWorldBox().center());
        nextFrame();
        screenshot(fmt::format("recruit_{}_held", panel));
        // The touch is given up before the screen closes, so that it does not reach into the next
        // panel's turn.
        Input::get().touchCancelled();
        ViewStack::get().getTopLogic()->closeAtOnce();
        settle();
    }
}

TEST_F(CaptainScreensTest, TheListKeepsItsSortOverChangesAndTakesTheServersOrderFromAWholeList) {
    // The commanders' names as the rows show them, from the top.
    const auto shownOrder = [] {
        // The height is stored negated. World y grows upwards, so an ascending sort then puts the
        // top row first: rows at 500 and 400 become -500 and -400, and -500 sorts ahead.
        std::vector<std::pair<float, std::string>> rows;
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            if (!node.isVisible()) return;
            if (const auto* label = dynamic_cast<const Label*>(&node); label && node.getName() == "txt_name") {
                const std::string text = label->getPlainText();
                // Cuts off the rank that follows the name in square brackets. Without a bracket
                // find gives npos and the whole text is kept.
                rows.emplace_back(-node.convertToWorldSpace({}).y, text.substr(0, text.find('[')));
            }
            for (const Ref<Node>& child : node.getChildren()) walk(*child);
        };
        walk(Director::get().getScene());
        std::ranges::sort(rows);
        std::vector<std::string> names;
        for (const auto& row : rows) names.push_back(row.second);
        return names;
    };
    open(route::Captain{1});
    settle();
    struct Step {
        const char* list;  ///< none chooses the tab again
        std::vector<std::string> shown;
    };
    // The steps build on each other. The signal 0 replaces the list, so c4 is gone after the first
    // step, 1 updates or adds, and 2 removes. In the fourth step c3 gets level 5 but stays behind
    // c1, and the new c5 goes below both.
    const Step steps[] = {
        // A whole list is shown as the server orders it.
        {R"(nsignal: 0 captainlist { id: "c2" captainid: 10100 level: 1 }
            captainlist { id: "c3" captainid: 10200 level: 1 }
            captainlist { id: "c1" captainid: 42100 level: 50 })",
         {"陈宏泰", "曾国晟", "木村昌福"}},
        // Choosing the tab again sorts it: the appointed one first, then by quality, rank, level and template.
        {nullptr, {"木村昌福", "陈宏泰", "曾国晟"}},
        // Changes keep the sorted order, and a newcomer goes to the end.
        {R"(nsignal: 2 captainlist { id: "c2" })", {"木村昌福", "曾国晟"}},
        {R"(nsignal: 1 captainlist { id: "c3" captainid: 10200 level: 5 }
            captainlist { id: "c5" captainid: 20300 level: 1 })",
         {"木村昌福", "曾国晟", "托达罗"}},
        {R"(nsignal: 0 captainlist { id: "c5" captainid: 20300 level: 1 }
            captainlist { id: "c3" captainid: 10200 level: 5 }
            captainlist { id: "c1" captainid: 42100 level: 50 })",
         {"托达罗", "曾国晟", "木村昌福"}},
    };
    for (const Step& step : steps) {
        if (step.list) {
            server.push<pb::DseCaptainList>(step.list);
        } else {
            // Going to another tab and back is what makes the screen sort again. The pushes of the
            // other steps leave the open tab as it is.
            tap("CheckBox_3");
            tap("CheckBox_1");
        }
        settle();
        EXPECT_EQ(shownOrder(), step.shown) << (step.list ? step.list : "the tab again");
    }
}

TEST_F(CaptainScreensTest, RetiringCostsTheDiamondsThatItsButtonShows) {
    open(route::Captain{3});
    settle();
    EXPECT_EQ(textOf("txt_cost4"), "250");
    EXPECT_EQ(textOf("txt_cost2"), "400");
    // One diamond short of the 250 on the button: the tap must end in the toast, and the
    // confirmation must not open. The next block raises the sum to exactly 250, which has to be
    // enough.
    PlayerData::get().cash = 249;
    tap("btn_tuiyi");
    settle();
    EXPECT_EQ(prompts.lastToast(), "钻石不足");
    EXPECT_FALSE(findShown("CaptainOptConfirm"));
    PlayerData::get().cash = 250;
    tap("btn_tuiyi");
    settle();
    tap("btn_ok");
    settle();
    // Nothing but the type is checked here. It has to be 2 for the offer whose price the button
    // shows.
    EXPECT_EQ(server.lastSent<pb::DceRetireCaptain>().type(), 2);
}

TEST_F(CaptainScreensTest, AnEmptiedSelectionLeavesNoTicksOrTotals) {
    open(route::Captain{4});
    settle();
    // Inside this tab CheckBox_1 fills the selection, while CheckBox_4 belongs to the row of tabs.
    // The total must first differ from 0, or the later checks for 0 would prove nothing.
    tap("CheckBox_1");
    EXPECT_NE(textOf("txt_sell3"), "0");
    tap("CheckBox_4");  // the tab already open
    EXPECT_EQ(textOf("txt_sell3"), "0");

    tap("CheckBox_1");
    // New counts from the server empty the selection. The model's checked list and the total on
    // the screen are checked apart, because one could be reset without the other.
    server.push<pb::DseCaptainChargeCount>("spirit: 100");
    EXPECT_TRUE(CaptainData::get().getCheckedList().empty());
    EXPECT_EQ(textOf("txt_sell3"), "0");
    tap("btn_jiegu");
    EXPECT_EQ(prompts.lastToast(), "当前没有可以解雇的将领");
}

TEST_F(CaptainScreensTest,
       TheComposeTabNamesItsCommandersAtFullSizeAndCostsThemByTheComposesCountedSinceTheListWasBuilt) {
    // At login the pieces, which build the compose lists for the red dots, may come before the compose counts.
    server.push<pb::DseCaptainPieceList>("isall: true");
    server.push<pb::DseCaptainChargeCount>("spirit: 100 chargelist { id: 40100 count: 2 }");
    open(route::Captain{2});
    settle();
    // The cost with the two earlier composes of 40100 counted in. A cost worked out when the
    // pieces arrived, before the counts were known, would be a different one.
    EXPECT_TRUE(shows("66"));
    EXPECT_TRUE(findShown("txt_keduihuan"));
    // The name and the bracketed rank are separate runs of text, so the size of each is checked
    // for itself.
    for (const char* piece : {"金凯德", "[少校]"}) {
        ASSERT_TRUE(runShowing(piece)) << piece;
        EXPECT_EQ(runShowing(piece)->fontSize, 22) << piece;
    }
    screenshot("compose_costs");
}

TEST_F(CaptainScreensTest, AppointmentKeepsItsFilterAndTheOverviewRecounts) {
    open(route::CaptainOverview{});
    settle();
    const std::string before = textOf("txt_num_jihuo2");
    // Only the part from the slash on is compared. It counts two for each commander in service: c1
    // alone gives /2, and with c2 appointed as well it becomes /4 below.
    EXPECT_EQ(before.substr(before.find('/')), "/2");

    open(route::CaptainChange{"s1"});
    settle();
    EXPECT_EQ(textOf("txt_num2"), "3");  // the free ones
    // The refresh rebuilds the list, and the filter has to survive it. It is tried with the free
    // commanders alone, c2 to c4, and again after the tick has brought in c1 to make four.
    postEvent(event::refreshCaptainInfo{});
    EXPECT_EQ(textOf("txt_num2"), "3");
    tap("CheckBox_1");
    EXPECT_EQ(textOf("txt_num2"), "4");
    postEvent(event::refreshCaptainInfo{});
    EXPECT_EQ(textOf("txt_num2"), "4");

    tap("btn_renming");
    // The new line-up is pushed before the answer to the appointment, so the recount that follows
    // already finds c2 on s2. The overview opened at the start is still on the stack and must show
    // it without being opened again.
    server.push<pb::DseBattleTankList>(R"(battletanklist { tankid: "s1" captionid: "c1" }
                                          battletanklist { tankid: "s2" captionid: "c2" })");
    server.push<pb::DseEquipCaptain>("res: 0");
    settle();
    const std::string after = textOf("txt_num_jihuo2");
    EXPECT_EQ(after.substr(after.find('/')), "/4");
}

TEST_F(CaptainScreensTest, AScoutedLineUpOpensTheOverviewOfItsCommandersCountedAgainstItsOwnShips) {
    // The scouted line-up belongs to the fleet screens, so they have to be installed for the event
    // below to open it.
    installFleet();
    ScoutPlayerData::get().init();
    // The fixture's player is at level 60. The 70 in the level texts can therefore only be the
    // other player's level.
    CaptainData::get().setOtherPlayerLv(70);
    postEvent(event::TeamView_OpenView{.playerID = "100000000007"});
    // Two American commanders at home on carriers and past both levels, and one who suits no carrier.
    server.push<pb::DseScoutPlayer>(R"(
        tanklist { id: "t1" tankid: 30303 level: 90 captain { id: "x1" captainid: 50306 level: 90 militaryrank: 6 } }
        tanklist { id: "t2" tankid: 30303 level: 90 captain { id: "x2" captainid: 51006 level: 85 militaryrank: 6 } }
        tanklist { id: "t3" tankid: 30303 level: 90 captain { id: "x3" captainid: 10100 level: 1 militaryrank: 8 } })");
    settle();
    tap("btn_captains");
    settle();
    ASSERT_TRUE(findShown("txt_num_jihuo2"));
    // Three commanders count two each, which makes six. The first two have both of theirs active
    // and the third has none, so four are.
    EXPECT_EQ(textOf("txt_num_jihuo2"), "4/6");
    EXPECT_TRUE(shows("等级：90/70"));
    // A rank above marshal, which the server should never send, reads as marshal.
    EXPECT_TRUE(shows("陈宏泰[元帅]"));
    // Another player's commanders can be looked at but not exchanged.
    EXPECT_FALSE(findShown("btn_change"));
}

TEST_F(CaptainScreensTest, TheArrowsOfAScoutedCommanderStepThroughTheScoutedLineAndSelectItsShips) {
    installFleet();
    ScoutPlayerData::get().init();
    CaptainData::get().setOtherPlayerLv(70);
    postEvent(event::TeamView_OpenView{.playerID = "100000000007"});
    server.push<pb::DseScoutPlayer>(R"(
        tanklist { id: "t1" tankid: 30303 level: 90 captain { id: "x1" captainid: 50306 level: 90 militaryrank: 6 } }
        tanklist { id: "t2" tankid: 10103 level: 90 captain { id: "x2" captainid: 51006 level: 85 militaryrank: 6 } })");
    settle();
    open(route::CaptainDetail{.captainId = 50306, .openType = 2, .showBottomType = 4});
    settle();
    ASSERT_EQ(textOf("txt_level"), "90/70");
    // The recorder is set up before the first arrow is tapped, so that it hears every selection
    // made from here on.
    Heard<event::TeamTankSelect> selected;
    // With two commanders in the line both arrows lead from the first to the second, one directly
    // and the other by wrapping round the end. The second tap leads back in the same way. The
    // level tells them apart: 90 is x1 and 85 is x2.
    for (const char* arrow : {"btn_right", "btn_left"}) {
        tap(arrow);
        settle();
        // The only commander of the player's own line must not come in between.
        EXPECT_EQ(textOf("txt_level"), "85/70") << arrow;
        ASSERT_FALSE(selected.empty()) << arrow;
        EXPECT_EQ(selected.back().id, "t2") << arrow;
        tap(arrow);
        settle();
        EXPECT_EQ(textOf("txt_level"), "90/70") << arrow;
        EXPECT_EQ(selected.back().id, "t1") << arrow;
    }
    // Leaves the details on x2. The line-up beneath must then show the class of t2's ship, which
    // proves that the selection sent by the arrows took effect there.
    tap("btn_right");
    settle();
    tap("btn_close");
    settle();
    EXPECT_FALSE(findShown("txt_nation"));
    EXPECT_TRUE(shows("希佩尔海军上将级"));
}

TEST_F(CaptainScreensTest, ATemplateViewShowsTheFirstRowAtLevelOneWithoutAShip) {
    open(route::CaptainDetail{.captainId = 42102, .openType = 3, .showBottomType = 4});
    settle();
    // The player owns commander 42100 at level 50, yet the template view reads level 1. The 60
    // after the slash is the player's own level.
    EXPECT_EQ(textOf("txt_level"), "1/60");
    // There is no ship to compare the commander with, so neither of the two conditions can match.
    EXPECT_EQ(textOf("txt_active1"), "不匹配");
    EXPECT_EQ(textOf("txt_active2"), "不匹配");
    EXPECT_FALSE(findShown("btn_clock"));
    screenshot("captain_detail_template");
    tap("btn_close");
    settle();
    EXPECT_FALSE(findShown("txt_nation"));
    EXPECT_EQ(CaptainData::get().getLevelByCaptainID(42100), 50);  // the detail mode ends with the screen
}

TEST_F(CaptainScreensTest, TheRecommendedShipsAreUnderlinedLinksPartedByABoldComma) {
    open(route::CaptainDetail{.captainId = 40200, .openType = 3, .showBottomType = 4});
    settle();
    for (const char* ship : {"科罗拉多级", "内华达级"}) {
        // Each name must be a run of its own to carry the underline. The assertion comes before
        // the optional is dereferenced.
        const std::optional<TextRun> name = runShowing(ship);
        ASSERT_TRUE(name) << ship;
        EXPECT_TRUE(name->underline) << ship;
    }
    // The comma is looked up as a separate run, because it would be underlined too if it were part
    // of either link.
    const std::optional<TextRun> comma = runShowing("、");
    ASSERT_TRUE(comma);
    EXPECT_TRUE(comma->bold);
    EXPECT_FALSE(comma->underline);
}

TEST_F(CaptainScreensTest, OnlyWholeSetsOfPiecesAreSoldAndTheirSoulsShownAtTheRateOfTheSale) {
    // The piece number is the commander's number without its last two digits: 50100 gives 501,
    // just as 51505 goes with 515 in the test of the advance.
    server.push<pb::DseCaptainPieceList>("isall: true captainpiecelist { captainpieceid: 501 count: 65 }");
    openScreen<CaptainPieceSellViewLogic>(50100);
    settle();
    // Of 65 pieces 60 can be sold; the 5 left over do not fill a set and stay with the player.
    EXPECT_EQ(textOf("txt_des2"), "当前拥有65个多余的将领碎片，本次可出售60个");
    screenshot("captain_piece_sale");
    // Both buttons sell the same 60 pieces, at different rates. Each confirmation is cancelled, so
    // the second button still finds the full count.
    for (const auto& [button, souls] : {std::pair{"btn_sellpro", "40"}, {"btn_sell", "32"}}) {
        tap(button);
        settle();
        EXPECT_EQ(textOf("txt_special_soul"), souls) << button;
        tap("btn_cancel");
        settle();
    }
}

TEST_F(CaptainScreensTest, PieceSourcesEndAtTheFirstEmptySlotAndShareOneShopRow) {
    const std::vector<CaptainSource> sources = CaptainSeekViewLogic::buildSources(41700);
    std::vector<int> types;
    for (const CaptainSource& source : sources) types.push_back(source.type);
    // Two stages and then one shop row. The extra brackets are needed because the macro would
    // otherwise take the commas inside the braces for its own.
    EXPECT_EQ(types, (std::vector{2, 2, 3}));
    openScreen<CaptainSeekViewLogic>(41700);
    server.push<pb::DseStageList>("type: 2");
    settle();
    EXPECT_EQ(textOf("txt_other"), "兑换商店");
    EXPECT_EQ(textOf("txt_state"), "(未开启)");
    // An unopened stage has no button to go there. The first part guards the second against a null
    // node, and a shown button is allowed as long as it sits in another row than the state text.
    EXPECT_FALSE(findShown("Button_1") && findShown("Button_1")->getParent() == findShown("txt_state")->getParent());
    screenshot("captain_piece_sources");
}

TEST_F(CaptainScreensTest, AReusedSourceRowShowsOnlyItsOwnStateColours) {
    constexpr Color kRed{255, 0, 0};
    const Color white = palette::white;
    struct Drawn {
        std::string text;
        std::vector<Color> colours;
        bool go;
    };
    // Takes down what one row shows. A row without a state label gives an empty text and no
    // colours, and a button counts only if it is there and visible.
    const auto drawn = [this](const char* chapter) {
        const Label* state = inRow<Label>(chapter, "txt_state");
        const Node* go = inRow(chapter, "Button_1");
        Drawn shown{.text = state ? state->getPlainText() : "", .go = go && go->isVisible()};
        if (state) {
            for (const TextRun& run : state->getRuns()) shown.colours.push_back(run.color);
        }
        return shown;
    };
    const std::vector<Color> closed{kRed, kRed, kRed};
    openScreen<CaptainSeekViewLogic>(41700);
    settle();
    // Each list of elite records, which the campaign adds to those it holds, and how the two stages show in the
    // cells that showed them before: closed, then open; all attempts used, then some left.
    struct Case {
        const char* records;
        Drawn first;   // 100040, chapter 10
        Drawn second;  // 100063, chapter 16
    };
    // The brackets and the stroke of an open row are in the label's own colour, which its layout leaves as the text's.
    const Color own = palette::text;
    // An open row such as "(3/3)" is made of five runs: bracket, attempts left, slash, attempts in
    // all, bracket. The numbers are white and the rest keeps the label's own colour.
    const std::vector<Color> left{own, white, own, white, own};
    // The attempts left are three less todayCount: 3 gives 0/3, with the 0 in red, and 1 gives
    // 2/3. In the first case the record of 100050 is enough to show chapter 10 open with all three
    // left. The third case no longer sends 100070, yet chapter 16 stays open, because earlier
    // records are kept.
    const Case cases[] = {
        {"stage { stageID: 100050 todayCount: 1 star: 3 }", {"(3/3)", left, true}, {"(未开启)", closed, false}},
        {"stage { stageID: 100070 star: 3 } stage { stageID: 100040 todayCount: 3 star: 3 }",
         {"(0/3)", {own, kRed, own, white, own}, true},
         {"(3/3)", left, true}},
        {"stage { stageID: 100040 todayCount: 1 star: 3 }", {"(2/3)", left, true}, {"(3/3)", left, true}},
    };
    // All the cases run on the one open screen, so a row drawn red in one case has to lose that
    // colour in the next.
    for (const Case& c : cases) {
        server.push<pb::DseStageList>(fmt::format("type: 2 {}", c.records));
        settle();
        for (const auto& [chapter, expected] :
             {std::pair{"第10章 精英", c.first}, std::pair{"第16章 精英", c.second}}) {
            const Drawn shown = drawn(chapter);
            EXPECT_EQ(shown.text, expected.text) << c.records << " " << chapter;
            EXPECT_EQ(shown.colours, expected.colours) << c.records << " " << chapter;
            EXPECT_EQ(shown.go, expected.go) << c.records << " " << chapter;
        }
    }
    EXPECT_EQ(textOf("txt_other"), "兑换商店");
    // The shop row has the same parts as a stage row, so its state text exists and must be hidden,
    // not merely empty.
    EXPECT_FALSE(inRow("兑换商店", "txt_state")->isVisible());
    screenshot("captain_piece_sources_reused");
}

}  // namespace
}  // namespace zorvy
