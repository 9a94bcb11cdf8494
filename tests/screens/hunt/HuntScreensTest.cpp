/*
 * Drives the hunt screens as a player and a server would: taps, pushed replies and steps of time
 * go in, and the tests check what is shown, which screens are open and which requests went out.
 * The fixture opens the main view with no pieces held, and its helpers bring it to a target list,
 * a sweep report or a running one-key hunt. Screens and helpers share the data singletons, so a
 * test sets player values before the tap that reads them. Replies come after the request they
 * answer, and the busy overlay has to lift before the next tap counts.
 */
#include <limits>

#include <fmt/format.h>
#include <google/protobuf/text_format.h>

#include "components/Install.h"
#include "core/events/BattleEvents.h"
#include "core/events/GrabEvents.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/arena/GrabTreasureData.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/social/FriendManage.h"
#include "protocol/bag.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/medal.pb.h"
#include "protocol/parts.pb.h"
#include "protocol/robbery.pb.h"
#include "protocol/shop.pb.h"
#include "routes/ArenaRoutes.h"
#include "screens/hunt/GrabAutoOneKeyLayer.h"
#include "screens/hunt/HuntParts.h"
#include "screens/hunt/Install.h"
#include "tables/BattleTypes.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

// Long enough for the whole composition to play. One test advances by it in one go, another takes
// it as the limit of its polling.
constexpr double kComposeTime = 3;
/// After a reply, until the busy overlay lets taps through.
constexpr double kUncoverTime = 0.15;
// Text-format fragments of one drop each, to be pasted inside an outer droplist message. That is
// why the assembled replies below read droplist { droplist { ... } }.
constexpr char kGold[] = "droplist { type: 3 count: 500 }";
// 130101 is the first piece of part 1301, the same id from which hold() starts counting.
constexpr char kPiece[] = "droplist { type: 5 id: 130101 count: 1 }";

class HuntScreensTest : public ScreenTest {
protected:
    // These defaults pass the gates that single tests then lower: VIP 7 opens the one-key hunt
    // even at level 20, VIP 3 is enough for ten robberies, and rob must be above 0 to hunt without
    // packs or gifts. The two empty piece lists come after the main view is opened, so that each
    // test starts with no piece held.
    HuntScreensTest() {
        installComponents();
        installHunt();
        GrabTreasureData::get().init();
        BagData::get().init();
        player.level = 20;
        player.viplevel = 7;
        player.rob = 5;
        GrabTreasureManager::OpenMainView();
        server.push<pb::DseMedalPieceList>();
        hold({});
    }

    /// The counts of the four pieces of part 1301.
    void hold(const std::vector<int>& counts) {
        // Ids run upwards from 130101, so {3, 1, 2, 4} gives 130104 a count of 4. A shorter list
        // simply leaves the later pieces out of the message: {2} names 130101 alone.
        std::string list;
        int piece = 130101;
        for (const int count : counts) list += fmt::format("partpiecelist {{ id: {} count: {} }} ", piece++, count);
        server.push<pb::DsePartPieceList>(list);
        settle();
    }
    // Needs the main view on top and the first piece not held, since blue_part1 opens the piece's
    // card instead once one is held. The default target is an NPC, for which the list offers
    // button_grabtentimes.
    void listTargets(const std::string& lists = R"(npclist { list { uid: "7" level: 20 } })") {
        tap("blue_part1");
        server.push<pb::DseRobberyList>(lists);
        settle();
    }
    // Each entry of drops becomes one battlelist element, so the number of entries is the number
    // of runs, whatever they drop. An empty vector is a reply without any run.
    void sweepBrings(const std::vector<std::string>& drops, int code = 0) {
        pb::DseBattleStartBySweep reply;
        reply.set_ret(code);
        for (const std::string& each : drops) {
            // A failed ASSERT leaves only this helper, not the test that called it, and it
            // requires the helper to return void.
            ASSERT_TRUE(
                google::protobuf::TextFormat::ParseFromString(each, reply.add_battlelist()->mutable_droplist()));
        }
        // The event carries a pointer to the local reply, which stays alive here until settle()
        // has run.
        postEvent(event::Battle_Sweep_Result{&reply});
        settle();
    }
    // Goes from the main view through the question to its confirmation, and returns while the hunt
    // still waits for its DseRobberyPiece. The question has to open, so level, missing piece and
    // tokens must allow a hunt.
    void startOneKeyHunt() {
        tap("button_go2");
        settle();
        tap("Button_sure");
        settle();
    }
    static void goBack() { ViewStack::get().getTopLogic()->onESCClicked(); }
    // Looks the screen up by name in the stack and does not tell whether it is on top. Where that
    // matters, a test asks getTopLogic().
    static bool isOpen(std::string_view screen) { return ViewStack::get().getLogicLvByName(screen).logic; }

    PlayerData& player = PlayerData::get();
};

TEST_F(HuntScreensTest, TheTopBarHasTheHomeButtonAloneAndNoCounters) {
    EXPECT_TRUE(findShown("btn_home"));
    EXPECT_EQ(textOf("title_txt"), "");
    EXPECT_FALSE(findShown("p_top_middle"));
    EXPECT_TRUE(findShown("btn_close"));
    screenshot("hunt_main");
}

TEST_F(HuntScreensTest, ComposesAsManyAsThePiecesMakeAndShowsOnlySeveralInAPopup) {
    tap("button_go");
    EXPECT_TRUE(shows("碎片不足，无法合成"));
    EXPECT_TRUE(server.sent<pb::DceComposeParts>().empty());

    // A code below 0 is done as well, as the hunt's toast says.
    const std::pair<int, const char*> cases[] = {{1, "res: 0"}, {2, "res: 0"}, {2, "res: -1"}};
    // The scarcest piece decides how many parts are made: {3, 1, 2, 4} makes one and {3, 2, 2, 4}
    // makes two.
    for (const auto& [least, code] : cases) {
        hold({3, least, 2, 4});
        tap("button_go");
        // A single composition leaves num unset, so the field is missing from the printed request
        // rather than shown as 1.
        EXPECT_EQ(server.sent<pb::DceComposeParts>().back().ShortDebugString(),
                  least == 1 ? "id: 1301" : "id: 1301 num: 2");
        server.push<pb::DseComposeParts>(code);
        advance(kUncoverTime);
        // Both ways of leaving are tried while the composition plays. The wait before them
        // matters, as the busy overlay would otherwise swallow the tap and prove nothing. The next
        // round taps button_go on the same main view, so neither may have closed it.
        tap("btn_close");
        goBack();
        advance(kComposeTime);
        EXPECT_EQ(isOpen("GrabSuccessViewLogic"), least > 1) << code;
        if (least > 1) tap("txt_hint");
        settle();
    }
    tap("btn_close");
    EXPECT_FALSE(isOpen("GrabMainViewLogic"));
}

TEST_F(HuntScreensTest, TheComposedPopupIgnoresTapsUntilTheAnimationHasSettled) {
    hold({2, 2, 2, 2});
    tap("button_go");
    server.push<pb::DseComposeParts>("res: 0");
    advance(kUncoverTime);
    tap("btn_close");
    goBack();
    // Small steps stop within 0.05 s of the popup opening, so the first tap lands while it still
    // ignores taps; advancing by kComposeTime at once could run past that moment. The limit makes
    // a popup that fails to open end in the ASSERT instead of an endless loop.
    for (double waited = 0; !isOpen("GrabSuccessViewLogic") && waited < kComposeTime; waited += 0.05) advance(0.05);
    ASSERT_TRUE(isOpen("GrabSuccessViewLogic"));
    tap("txt_xingji");
    EXPECT_TRUE(isOpen("GrabSuccessViewLogic"));
    advance(0.35);
    tap("txt_xingji");
    settle();
    EXPECT_FALSE(isOpen("GrabSuccessViewLogic"));
    EXPECT_TRUE(isOpen("GrabMainViewLogic"));
}

TEST_F(HuntScreensTest, NoLostReplyLocksThePlayerIn) {
    // Expects the given screen on top with its request sent and no answer to it. Going back is
    // refused at first, even with the overlay gone, and works once kReplyPatience has passed.
    const auto waitsThenCloses = [&](std::string_view screen) {
        server.push<pb::DseUpdateRobTimes>("res: true");  // any message lifts the busy overlay
        advance(kUncoverTime);
        goBack();
        EXPECT_TRUE(isOpen(screen)) << screen;
        advance(kReplyPatience);
        goBack();
        EXPECT_FALSE(isOpen(screen)) << screen;
    };
    startOneKeyHunt();
    waitsThenCloses("GrabRuseltOnekeyViewLogic");
    listTargets();
    tap("button_grabtentimes");
    waitsThenCloses("GrabPlunderRuseltViewLogic");
    // Leaves the target list that lay under the closed report, as composing starts from the main
    // view.
    goBack();
    hold({1, 1, 1, 1});
    tap("button_go");
    waitsThenCloses("GrabMainViewLogic");
}

// A held piece's card is put away by its own OK button or a tap beside it; its frame has no close button of its own.
TEST_F(HuntScreensTest, AHeldPiecesCardClosesByItsOwnButtonAlone) {
    // The same tap that lists targets for a missing piece opens the card here, because one is
    // held.
    hold({2});
    tap("blue_part1");
    settle();
    ASSERT_TRUE(isOpen("GrabPlunderInfoPanel"));
    screenshot("hunt_piece_card");
    EXPECT_TRUE(findShown("button_close"));
    EXPECT_FALSE(ViewStack::get().getTopLogic()->getView().findChild("btn_close"));
    tap("button_close");
    settle();
    EXPECT_FALSE(isOpen("GrabPlunderInfoPanel"));
}

// Level 20 is too low for CheckBox_5, so the kind shown before stays, together with its button_go.
// CheckBox_2 does switch, and a piece of part 1301 arriving while that kind is shown must not
// bring the button back.
TEST_F(HuntScreensTest, AnEmptyKindOffersWaysAndKeepsNoItemOfTheLast) {
    tap("CheckBox_5");
    EXPECT_TRUE(shows("该功能40级开启"));
    EXPECT_TRUE(findShown("button_go"));
    tap("CheckBox_2");
    hold({1});
    EXPECT_FALSE(findShown("button_go"));
    EXPECT_TRUE(findShown("Button_jump_1"));
}

TEST_F(HuntScreensTest, TheTargetListHasTheHomeButtonAndNoResourceStrip) {
    listTargets();
    EXPECT_EQ(topBar(), "home close");
    // Records events from its construction on, so it has to exist before the tap.
    const Heard<event::MenuOpt_BackHome> backHome;
    tap("btn_home");
    EXPECT_EQ(backHome.size(), 1u);
}

TEST_F(HuntScreensTest, CardsShowOnlyKnownTargetsAndKeepNothingOfEarlierOnes) {
    // Of the two targets only the player gets a card, as the NPC's uid is not a known one. With no
    // NPC card left, the button for ten robberies is missing too.
    listTargets(R"(playerlist { list { uid: "100000000002" name: "海狼" camp: 2 head: 21 } }
                   npclist { list { uid: "99999" } })");
    EXPECT_FALSE(findShown("ProjectNode_2"));
    EXPECT_FALSE(findShown("button_grabtentimes"));
    const auto head = [&] {
        return std::string(findShown("ProjectNode_1")->child<Sprite>("portrait_head").getPictureName());
    };
    // Kept as a string of its own, so that it still holds the first portrait's name after the card
    // is filled anew.
    const std::string before = head();

    tap("button_top");
    server.push<pb::DseRobberyList>(R"(playerlist { list { uid: "100000000003" camp: 0 head: 12 } })");
    advance(kUncoverTime);
    tap("button_top");
    // Opening the list sent the first request and the first tap on button_top the second. The
    // repeated tap, 0.15 s later, sends none.
    EXPECT_EQ(server.sent<pb::DceRobberyList>().size(), 2u);
    EXPECT_FALSE(findShown("ProjectNode_1")->child("img_head").isVisible()) << "a target without a camp";

    tap("button_top");
    server.push<pb::DseRobberyList>(R"(playerlist { list { uid: "100000000004" camp: 3 head: 32 } })");
    advance(kUncoverTime);
    tap("button_top");
    EXPECT_NE(head(), before);

    Heard<event::Battle_Enter> battles;
    tap("button_grab");
    ASSERT_EQ(battles.size(), 1u);
    // The piece is the one whose button opened the list, and sweep 0 marks a single fight.
    // Entering the battle also closes the target list.
    EXPECT_EQ(std::tuple(battles[0].type, battles[0].sweep, battles[0].partpieceid),
              std::tuple(BATTLE_TYPE_ROBBERY, 0, 130101));
    EXPECT_FALSE(isOpen("GrabPlunderViewLogic"));
}

TEST_F(HuntScreensTest, ATargetShowsItsCampsEmblemBackgroundAndHeadOnlyWithACamp) {
    // Both targets have the same head, so the camp alone makes the difference between the cards.
    listTargets(R"(playerlist { list { uid: "100000000002" camp: 0 head: 21 }
                                list { uid: "100000000003" camp: 2 head: 21 } })");
    // Gives whether the card has a camp picture and whether its head is visible. Within this test
    // it hides the fixture's shows().
    const auto shows = [&](std::string_view card) {
        Node& target = *findShown(card);
        return std::pair(!target.child<Sprite>("img_camp").getPictureName().empty(),
                         target.child("img_head").isVisible());
    };
    EXPECT_EQ(shows("ProjectNode_1"), std::pair(false, false));
    EXPECT_EQ(shows("ProjectNode_2"), std::pair(true, true));
    EXPECT_EQ(findShown("ProjectNode_2")->child<Sprite>("portrait_camp").getPictureName(), "headframe_bg_2.png");
}

TEST_F(HuntScreensTest, TenRobberiesRepeatInOneReportUntilThePieceIsFound) {
    Heard<event::Battle_Sweep> sweeps;
    listTargets();
    // At level 20 only the VIP level can open this, so 2 is refused and 3 is just enough.
    player.viplevel = 2;
    tap("button_grabtentimes");
    EXPECT_TRUE(shows("40级或VIP3开启!"));

    player.viplevel = 3;
    tap("button_grabtentimes");
    sweepBrings({""});
    EXPECT_TRUE(shows("自动抽取1次获得以下物品："));
    tap("button1");
    // One sweep came from button_grabtentimes and one from button1, which repeats the hunt from
    // within the open report.
    EXPECT_EQ(sweeps.size(), 2u);
    // A hunt that the server stops short with a code reports the runs that it did fight.
    sweepBrings({kGold, kGold}, 6);
    EXPECT_TRUE(shows("自动抽取2次获得以下物品："));
    EXPECT_TRUE(findShown("slot_2"));
    EXPECT_TRUE(findShown("button1"));
    screenshot("hunt_ten_stopped_short");
    // One that lists no run changes nothing.
    sweepBrings({}, 6);
    EXPECT_TRUE(shows("自动抽取2次获得以下物品："));
    tap("button1");
    EXPECT_EQ(sweeps.size(), 3u);
    // Three runs bring four drops, but the piece is told in text_des and takes no slot. That
    // leaves three slots of gold, hence no slot_4, and with the piece found there is nothing to
    // repeat.
    sweepBrings({kGold, kGold, std::string(kGold) + kPiece});
    EXPECT_TRUE(shows("寻宝3次终止，获得："));
    EXPECT_EQ(textOf("text_des"), "巡航穿甲弹碎片1");
    EXPECT_FALSE(findShown("slot_4"));
    EXPECT_FALSE(findShown("button1"));
    tap("button2");
    EXPECT_EQ(ViewStack::get().getTopLogic()->getClassName(), "GrabMainViewLogic");
}

TEST_F(HuntScreensTest, TheTenRobberiesReportWaitsWordlessAndShowsItsRewardsAtOnce) {
    listTargets();
    tap("button_grabtentimes");
    settle();
    // Until the reply, and after one that lists no run, the report says nothing.
    EXPECT_FALSE(shows("正在寻宝，请稍候…"));
    sweepBrings({});
    for (const char* text : {"text_des3", "text_des2", "text_des"}) EXPECT_EQ(textOf(text), "") << text;
    EXPECT_FALSE(shows("寻宝未能进行"));

    // Built by hand because sweepBrings() settles, while this test has to see the first frame
    // after the reply.
    pb::DseBattleStartBySweep reply;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        fmt::format("battlelist {{ droplist {{ {} {} {} }} }}", kGold, kGold, kGold), &reply));
    postEvent(event::Battle_Sweep_Result{&reply});
    nextFrame();
    // The box reveals any move or scaling and the opacity any fade. Equal values on the first
    // frame and after settling mean that the slots appear without an animation.
    const auto looks = [this](const char* slot) {
        const Node* icon = findShown(slot)->findChild("Panel_item");
        return std::pair(icon->getWorldBox(), icon->getOpacity());
    };
    const auto first = looks("slot_1");
    const auto third = looks("slot_3");
    settle();
    EXPECT_EQ(looks("slot_1"), first);
    EXPECT_EQ(looks("slot_3"), third);
}

TEST_F(HuntScreensTest, AOneKeyHuntReportsEveryRewardOrClosesOnItsCode) {
    // The piece last hunted is told by the outcome, neither listed nor counted among the rewards.
    GrabTreasureManager::get()._pieceID = 130101;
    // Two golds around the hunted piece count as 2 in the reports, not 3.
    const std::string rewards = fmt::format("droplist {{ {} {} {} }}", kGold, kPiece, kGold);
    // An empty report stands for a screen that closes. Code 0 tells of all pieces, code 3 of
    // tokens running out, with the pieces of piecelist counted if there are any. Codes 1 and 3
    // without drops close the screen, and so does -9 in spite of its rewards, unlike a
    // composition, where a code below 0 counts as done.
    const std::pair<std::string, std::string> cases[] = {
        {"res: 0 " + rewards, "寻宝2次终止，已获得全部碎片"},
        {"res: 3 " + rewards, "寻宝2次终止，挑战令不足，未获得碎片"},
        {fmt::format("res: 3 {} piecelist {{ {} }}", rewards, kPiece), "寻宝2次终止，挑战令不足，已获得1个碎片"},
        {"res: 0 droplist { " + std::string(kPiece) + " }", "寻宝0次终止，已获得全部碎片"},
        {"res: 1", ""},
        {"res: 3", ""},
        {"res: -9 " + rewards, ""},
    };
    for (const auto& [reply, report] : cases) {
        startOneKeyHunt();
        server.push<pb::DseRobberyPiece>(reply);
        settle();
        ASSERT_EQ(isOpen("GrabRuseltOnekeyViewLogic"), !report.empty()) << reply;
        if (report.empty()) continue;
        EXPECT_TRUE(shows(report)) << report;
        EXPECT_FALSE(findShown("Text_auto_cost"));
        // Returns to the main view, from which the next round starts its hunt.
        tap("button2");
    }
}

TEST_F(HuntScreensTest, TheOneKeyHuntWordsItsItemAndItsSpendingInTheirOwnColours) {
    // The question names the item in the paler shades of the quality colours.
    const std::tuple<int, const char*, const char*> items[] = {{10906, "白银经验勋章", "D2D3C4"},
                                                               {1301, "巡航穿甲弹", "35B0FE"},
                                                               {1401, "疾风穿甲弹", "834EEA"},
                                                               {1501, "征服者穿甲弹", "FA7E32"}};
    for (const auto& [id, name, colour] : items) {
        // Opened directly with an item id, so each quality can be asked about without selecting it
        // in the main view. It is closed again before the next one, or runShowing() could find the
        // earlier question's text.
        Ref<GrabAutoOneKeyLayer> question = make<GrabAutoOneKeyLayer>(id);
        question->openView();
        settle();
        const std::optional<TextRun> item = runShowing(name);
        ASSERT_TRUE(item) << name;
        EXPECT_EQ(item->color, *Color::fromHex(colour)) << name;
        EXPECT_EQ(item->fontSize, 24) << name;
        ASSERT_TRUE(runShowing("的所有碎片？"));
        EXPECT_EQ(runShowing("的所有碎片？")->color, palette::white);
        question->closeView();
        settle();
    }

    server.push<pb::DsePropList>("proplist { id: 1036 count: 2 }");
    tap("button_go2");
    settle();
    const auto& owned = dynamic_cast<const Label&>(*findShown("Text_own"));
    EXPECT_EQ(owned.getTextColor(), *Color::fromHex("C5C5C5"));
    EXPECT_EQ(owned.getFontSize(), 20);
    screenshot("hunt_one_key_question");

    tap("Button_sure");
    settle();
    // The report tells by how much the count grew during the hunt, so the change must fall between
    // the confirmation and the reply. Adding to the count gives 3 from any starting value.
    FriendManage::get()._drawNum += 3;
    server.push<pb::DseRobberyPiece>(fmt::format("res: 0 droplist {{ {} }}", kGold));
    settle();
    const Color words = *Color::fromHex("EFDFA3");
    // The sentence is one line of three runs, looked up separately because the number has a colour
    // of its own.
    for (const auto& [piece, colour] : {std::pair{"已领取并使用", words}, std::pair{"3", *Color::fromHex("00BB53")},
                                        std::pair{"个好友赠送的挑战令", words}}) {
        const std::optional<TextRun> run = runShowing(piece);
        ASSERT_TRUE(run) << piece;
        EXPECT_EQ(run->color, colour) << piece;
        EXPECT_EQ(run->fontSize, 18) << piece;
    }
}

// Packs are spent downwards and gifts are drawn upwards, so one difference is before minus after
// and the other after minus before. Both are 2147483647 - (-2147483648) = 4294967295, which does
// not fit a 32-bit int. The starting counts are set before the hunt begins and the final ones
// before its reply.
TEST_F(HuntScreensTest, TheOneKeyHuntsSpendingIsWholeForCountsThatJumpedAcrossTheirRange) {
    server.push<pb::DsePropList>("proplist { id: 1036 count: 2147483647 }");
    FriendManage::get()._drawNum = std::numeric_limits<int>::min();
    startOneKeyHunt();
    server.push<pb::DsePropList>("proplist { id: 1036 count: -2147483648 }");
    FriendManage::get()._drawNum = std::numeric_limits<int>::max();
    server.push<pb::DseRobberyPiece>(fmt::format("res: 0 droplist {{ {} }}", kGold));
    settle();
    EXPECT_TRUE(runShowing("4294967295"));
    EXPECT_EQ(textOf("Text_auto_cost"), "已消耗挑战令礼包*4294967295");
}

TEST_F(HuntScreensTest, AOneKeyHuntNeedsItsLevelAMissingPieceAndATokenSource) {
    // Tells whether the question opened. An open question has to be closed before asking again, as
    // it would count as a yes.
    const auto askOneKeyHunt = [&] {
        tap("button_go2");
        settle();
        return isOpen("GrabAutoOneKeyLayer");
    };
    player.viplevel = 6;
    EXPECT_FALSE(askOneKeyHunt());
    EXPECT_TRUE(shows("该功能VIP7级或110级开启"));
    // With VIP still at 6, level 110 is enough on its own: either condition opens the hunt.
    player.level = 110;
    ASSERT_TRUE(askOneKeyHunt());
    tap("Button_cancel");
    settle();

    hold({1, 1, 1, 1});
    EXPECT_FALSE(askOneKeyHunt());
    EXPECT_TRUE(shows("您已经拥有足够的碎片"));
    // One piece at 0 makes the part incomplete again, whatever the others count.
    hold({1, 0, 1, 1});

    // Without a token of its own, the player may still hunt with the friends' gifts, while their list is unknown.
    player.rob = 0;
    ASSERT_TRUE(askOneKeyHunt());
    tap("CheckBox_2");
    tap("Button_sure");
    settle();
    EXPECT_TRUE(shows("挑战令不足")) << "packs are allowed, but none is held";
    EXPECT_TRUE(isOpen("GrabAutoOneKeyLayer"));
    // The refused question stays open and keeps its choices. The second tap on CheckBox_2
    // therefore takes the packs back out, while CheckBox_1 allows the friends' gifts, which gives
    // isauto false and isusefriend true.
    tap("CheckBox_1");
    tap("CheckBox_2");
    tap("Button_sure");
    settle();
    EXPECT_FALSE(isOpen("GrabAutoOneKeyLayer"));
    const auto sent = server.sent<pb::DceRobberyPiece>();
    // The single request also proves that the refused confirmation sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::tuple(sent[0].type(), sent[0].id(), sent[0].isauto(), sent[0].isusefriend()),
              std::tuple(1, 1301, false, true));
}

TEST_F(HuntScreensTest, TheTokenPanelOffersLargePacksFirst) {
    // Sets the counts of both packs, then waits out the overlay. The pushed message also lifts the
    // overlay of a request made just before, so the next tap gets through.
    const auto stock = [&](int packs, int largePacks) {
        server.push<pb::DsePropList>(
            fmt::format("proplist {{ id: 1036 count: {} }} proplist {{ id: 1037 count: {} }}", packs, largePacks));
        advance(kUncoverTime);
    };
    open(route::GrabPlunderUsePanel{});
    settle();
    EXPECT_FALSE(shows("购买")) << "the purchase shows its diamond and price alone";
    tap("btn_use");
    EXPECT_TRUE(shows("物品数量不足"));
    tap("btn_buy");
    EXPECT_EQ(server.sent<pb::DceBuy>().at(0).ShortDebugString(), "id: 7 count: 1");

    // With 10 packs held, btn_buy sends a use of 1036 with type 1. With 20 packs and 3 large ones,
    // btn_use takes a large one, 1037 with type 0, though the ordinary packs are more numerous.
    stock(10, 0);
    tap("btn_buy");
    stock(20, 3);
    tap("btn_use");
    const auto uses = server.sent<pb::DceUseProp>();
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(std::tuple(uses[0].id(), uses[0].type(), uses[1].id(), uses[1].type()), std::tuple(1036, 1, 1037, 0));

    // Answers the last use, so that the overlay does not swallow the tap on the cancel button.
    stock(20, 3);
    tap("取消");
    settle();
    EXPECT_FALSE(isOpen("GrabPlunderUsePanel"));
}

}  // namespace
}  // namespace zorvy
