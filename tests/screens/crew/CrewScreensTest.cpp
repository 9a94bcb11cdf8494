/*
 * Exercises the crew hall, the detail, upgrade and rebuild pages and the ship's crew page, by
 * feeding crew, piece and ship records in as server messages and tapping through the screens. The
 * fixture gives the player one ship with four empty posts, and each test adds the crews it needs.
 * A typical test pushes records, opens the hall, jumps to a page by event, taps, and then compares
 * the shown text, the toasts or the request sent. Several tests push a changed or deleted crew
 * while pages are open, to pin which crew each open page keeps. Toasts and dialogs go to a fake
 * that the fixture installs.
 */
#include <gmock/gmock.h>

#include "components/Install.h"
#include "components/popups/PopTankOptConfirm.h"
#include "core/events/CrewEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/ProgressBar.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/CrewData.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "routes/CrewRoutes.h"
#include "routes/FleetRoutes.h"
#include "routes/Router.h"
#include "screens/crew/CrewSpecialRebuildViewLogic.h"
#include "screens/crew/CrewTankViewLogic.h"
#include "screens/crew/CrewUpgradeViewLogic.h"
#include "screens/crew/Install.h"
#include "screens/fleet/Install.h"
#include "tables/CrewTables.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ScreenMetrics.h"

namespace zorvy {
namespace {

class CrewScreensTest : public ScreenTest {
protected:
    CrewScreensTest() {
        installComponents();
        installCrew();
        addRoute<route::PopTankOptConfirm, PopTankOptConfirm>();
        // The models are initialised before the two pushes below, which put the ship and its posts
        // into them.
        CrewData::get().init();
        TankInfo::get().init();
        BattleTankListData::get().init();
        BagData::get().init();
        PlayerData::get().level = 80;
        server.push<pb::DseTankList>(R"(tanklist { id: "ship" tankid: 42200 level: 1 })");
        // A post that holds "0" is empty; a crew's id in its place means that the crew serves
        // there.
        server.push<pb::DseBattleTankList>(R"(battletanklist { tankid: "ship" crewlist: ["0", "0", "0", "0"] })");
    }

    void openHall() {
        open(route::Crew{});
        settle();
    }

    // A member initialiser runs before the constructor's body, so the fake is in place before the
    // components and screens are installed.
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(CrewScreensTest, OneKeyComposeAsksOnlyWhenAPieceIsCompleteAndTheBagHasRoom) {
    // One piece short of the 10 that a crew takes, so the tap must be refused without a request.
    server.push<pb::DseCrewPieceList>(R"(crewpiecelist { crewpieceid: 310101 count: 9 })");
    openHall();
    EXPECT_EQ(textOf("txt_count"), "0/200") << "the find-more-crews row is not counted";
    tap("tab_2");
    tap("btn_compose_all");
    EXPECT_EQ(prompts.lastToast(), "碎片不足，无法合成");
    EXPECT_TRUE(server.sent<pb::DceCrewCharge>().empty());

    server.push<pb::DseCrewPieceList>(R"(crewpiecelist { crewpieceid: 310101 count: 10 })");
    tap("btn_compose_all");
    ASSERT_EQ(server.sent<pb::DceCrewCharge>().size(), 1U);
    EXPECT_EQ(server.lastSent<pb::DceCrewCharge>().crewid(), 1);
    EXPECT_TRUE(server.lastSent<pb::DceCrewCharge>().auto_());
    // The reply's code 21 must be turned into its own text, the same one that the full bag gives
    // further down.
    server.push<pb::DseCrewCharge>(R"(res: 21 auto: true)");
    settle();
    EXPECT_EQ(prompts.lastToast(), "乘员数量达到上限") << "the text of the code";
    // Empties the toasts, since the full bag must bring the same words again and the old toast
    // would satisfy that check by itself.
    prompts.takeToasts();

    pb::DseCrewList full;
    // Fills the bag to its limit with ids from 1 upwards. The pieces are still complete, so only
    // the missing room can refuse the next tap.
    for (int index = 0; index < CrewData::CrewBagLimit; ++index) {
        pb::CrewData& crew = *full.add_crewlist();
        crew.set_id(std::to_string(index + 1));
        crew.set_crewid(3101);
        crew.set_level(1);
    }
    server.push(full);
    settle();
    tap("btn_compose_all");
    EXPECT_EQ(prompts.lastToast(), "乘员数量达到上限");
    // Still the one request from before: the full bag is noticed on the client, without asking the
    // server.
    EXPECT_EQ(server.sent<pb::DceCrewCharge>().size(), 1U);
}

TEST_F(CrewScreensTest, TheDismissTotalFollowsTheTicksAndAPushClearsThem) {
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 1 })");
    openHall();
    tap("tab_4");
    tap("btn_fire");
    EXPECT_EQ(prompts.lastToast(), "请先选中要被解雇的船员");

    tap("check_fire");
    settle();
    EXPECT_EQ(textOf("txt_badges"), "200") << "the template's dismissal badges";
    // The pushed crew is the same as before, yet the tick must go and the total fall from 200 to
    // 0, so that nothing is dismissed by a tick made before the list changed.
    server.push<pb::DseCrewUpdate>(R"(crewlist { id: "1" crewid: 3101 level: 1 })");
    settle();
    EXPECT_EQ(textOf("txt_badges"), "0");
    tap("btn_fire");
    EXPECT_EQ(prompts.lastToast(), "请先选中要被解雇的船员");

    tap("check_fire");
    settle();
    tap("btn_fire");
    settle();
    EXPECT_TRUE(prompts.dialogText().empty()) << "no orange crew, no warning";
    tap("btn_ok");
    settle();
    ASSERT_EQ(server.sent<pb::DceCrewReduce>().size(), 1U);
    // Dismissing and retiring share one message: type 2 dismisses, while the retirement test below
    // expects type 1.
    EXPECT_EQ(server.lastSent<pb::DceCrewReduce>().type(), 2);
}

// A small cell's last line, the level of a crew to dismiss or the pieces of one to compose, stands inside the cell.
TEST_F(CrewScreensTest, TheSmallCellsKeepTheirLastLineInside) {
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 12 })");
    server.push<pb::DseCrewPieceList>(R"(crewpiecelist { crewpieceid: 310101 count: 9 })");
    openHall();
    // Pairs each tab with the node that forms the last line of its cells, so that one loop
    // measures both kinds of cell.
    for (const auto& [tab, line] : {std::pair{"tab_4", "txt_fire_level"}, std::pair{"tab_2", "txt_count"}}) {
        tap(tab);
        settle();
        const Node* cell = findShown("Panel_1");
        const Node* last = findShown(line);
        ASSERT_TRUE(cell && last) << tab;
        const Rect inside = cell->getWorldBox();
        const Rect box = last->getWorldBox();
        // World y grows upwards, so y is the lower edge: at least 4 units must stay free below the
        // line, while at the top it may touch the cell's edge.
        EXPECT_GE(box.y, inside.y + 4) << tab << " " << last->getName();
        EXPECT_LE(box.top(), inside.top()) << tab;
    }
    EXPECT_EQ(textOf("txt_count"), "9/10");
}

TEST_F(CrewScreensTest, DismissingAnOrangeCrewIsConfirmedTwice) {
    // This crew is the orange one. The tests with crew 3101 get no warning and go straight to the
    // confirmation.
    server.push<pb::DseCrewList>(R"(crewlist { id: "2" crewid: 5101 level: 1 })");
    openHall();
    tap("tab_4");
    tap("check_fire");
    settle();
    tap("btn_fire");
    settle();
    EXPECT_EQ(prompts.dialogText(), "选中的乘员中有橙色乘员，确定要解雇吗？");
    // The left button backs out of the warning: the second confirmation must not open and nothing
    // may be sent.
    prompts.pressLeft();
    settle();
    EXPECT_EQ(findShown("btn_ok"), nullptr);
    EXPECT_TRUE(server.sent<pb::DceCrewReduce>().empty());
}

TEST_F(CrewScreensTest, RetiringAsksForFourThousandDiamondsFirst) {
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 2 })");
    // One diamond below the price and then exactly the price, which pins that an equal amount is
    // enough.
    PlayerData::get().cash = 3999;
    openHall();
    tap("tab_3");
    tap("btn_retire");
    EXPECT_EQ(prompts.lastToast(), "钻石不足");
    PlayerData::get().cash = 4000;
    tap("btn_retire");
    settle();
    tap("btn_ok");
    settle();
    ASSERT_EQ(server.sent<pb::DceCrewReduce>().size(), 1U);
    EXPECT_EQ(server.lastSent<pb::DceCrewReduce>().type(), 1);
    EXPECT_EQ(server.lastSent<pb::DceCrewReduce>().id(0), "1");
}

TEST_F(CrewScreensTest, TheDetailStepsThroughTheCrewsAndLeavesOutTheLastRow) {
    // The levels 3 and 2 differ, so the level text alone tells which of the two crews is on the
    // page.
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 3 }
                                    crewlist { id: "2" crewid: 3102 level: 2 })");
    openHall();
    postEvent(event::ShowCrewDetail{1, 1});
    settle();
    EXPECT_EQ(textOf("txt_level"), "Lv.3");
    EXPECT_EQ(textOf("txt_special_1"), "晋升达到[三级士官]解锁");
    tap("btn_right");
    EXPECT_EQ(textOf("txt_level"), "Lv.2");
    // The hall's list ends in a row for finding more crews. Stepping on from the second crew must
    // skip that row and come round to the first.
    tap("btn_right");
    EXPECT_EQ(textOf("txt_level"), "Lv.3") << "from the last crew to the first";
    tap("btn_left");
    EXPECT_EQ(textOf("txt_level"), "Lv.2");

    tap("Image_Lock");
    EXPECT_TRUE(server.lastSent<pb::DceCrewLock>().lock());
    // The new record comes before the reply, and both refresh the page. It must stay on the second
    // crew and not fall back to the first.
    server.push<pb::DseCrewUpdate>(R"(crewlist { id: "2" crewid: 3102 level: 2 lock: true })");
    server.push<pb::DseCrewLock>(R"(res: 0)");
    settle();
    EXPECT_EQ(textOf("txt_level"), "Lv.2") << "the crew shown stays";
}

TEST_F(CrewScreensTest, LevelUpChecksTheCostsWithEqualAmountsEnough) {
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 1 })");
    // Gold is one short at 9854 and passes at 9855. The 49 points stay as they are and are enough,
    // so the refusal can only come from the gold.
    PlayerData::get().gold = 9854;
    PlayerData::get().sergeantpoint = 49;
    openHall();
    postEvent(event::ShowCrewRankAndLevelUp{1, 1, 1});
    settle();
    tap("Button_Upgrade");
    EXPECT_EQ(prompts.lastToast(), "金币不足");
    PlayerData::get().gold = 9855;
    tap("Button_Upgrade");
    ASSERT_EQ(server.sent<pb::DceCrewLevelUp>().size(), 1U);
    EXPECT_FALSE(server.lastSent<pb::DceCrewLevelUp>().auto_());
    server.push<pb::DseCrewLevelUp>(R"(res: 0)");
    settle();
    EXPECT_EQ(prompts.lastToast(), "升级成功");

    PlayerData::get().viplevel = 0;
    tap("Button_AutoUpgrade");
    // The needed VIP level is asked from the screen's own rule, so the test holds when that level
    // changes.
    EXPECT_EQ(prompts.lastToast(), fmt::format("VIP达到{}级开启", CrewUpgradeViewLogic::autoLevelUpVip()));
}

// The promotion page shows the level's attribute line too, without the next level's gain.
TEST_F(CrewScreensTest, BothPagesShowWhatTheLevelBrings) {
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 12 militarylevel: 1 })");
    openHall();
    std::string levelLine;
    for (const int page : {1, 2}) {
        postEvent(event::ShowCrewRankAndLevelUp{.index = 1, .where = 1, .upType = page});
        settle();
        const char* const line = page == 1 ? "txt_up" : "txt_rank_up";
        ASSERT_TRUE(findShown(line)) << page;
        // The name comes from the crew's template and its upgrade type, followed by a full-width
        // colon that the expected text must carry as well.
        EXPECT_EQ(textOf(fmt::format("{}_name", line)),
                  PropertyKey::getTankPropName(CrewDataTemplate::findOrBlank(3101).upgradeType) + "：");
        if (page == 1) {
            levelLine = textOf(line);
            EXPECT_THAT(levelLine, testing::HasSubstr("+"));
        } else {
            // Page 1 shows the bonus, a plus sign and the next level's gain, page 2 the bonus
            // alone. If page 1 read 5+1, the part up to the plus is "5+", so page 2 has to read 5.
            EXPECT_EQ(textOf(line) + "+", levelLine.substr(0, levelLine.find('+') + 1)) << "the bonus, and no gain";
        }
        screenshot(fmt::format("crew_upgrade_page_{}", page));
        pressBack();
        settle();
    }
}

TEST_F(CrewScreensTest, TheRebuildPriceFollowsTheRebuildsDone) {
    // The price is worked out from the record alone, so no screen is opened and a bare record with
    // its rebuild count will do.
    pb::CrewData crew;
    crew.set_rebuildtimes(0);
    const auto first = CrewSpecialRebuildBoard::priceOf(crew, 1);
    EXPECT_EQ(std::tuple(first.gold, first.goldCertificates, first.diamonds, first.diamondCertificates),
              std::tuple(10000, 1, 2, 1));
    // The second argument raises the price, but not in proportion: from 1 to 3 the gold goes from
    // 10000 to 80000 and the diamonds from 2 to 4.
    const auto third = CrewSpecialRebuildBoard::priceOf(crew, 3);
    EXPECT_EQ(std::tuple(third.gold, third.goldCertificates, third.diamonds, third.diamondCertificates),
              std::tuple(80000, 3, 4, 3));
    crew.set_rebuildtimes(99);
    const auto last = CrewSpecialRebuildBoard::priceOf(crew, 1);
    crew.set_rebuildtimes(150);
    EXPECT_EQ(CrewSpecialRebuildBoard::priceOf(crew, 1).gold, last.gold) << "beyond the table, its last row";
}

TEST_F(CrewScreensTest, ASpecialityFarPastItsTopFillsItsBarAndNoMore) {
    // The speciality's range tops out at 10.
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 30 militarylevel: 3
                                               specialid1: 13308 specialvalue1: 2147483647 })");
    openHall();
    postEvent(event::ShowCrewDetail{1, 1});
    settle();
    tap("Button_32");
    settle();
    tap("btn_rebuild_1");
    settle();
    EXPECT_EQ(dynamic_cast<ProgressBar&>(*findShown("bar")).getPercent(), 100);
}

TEST_F(CrewScreensTest, TheBoardRevealsCandidatesOneByOneAndKeepsTheChosenOne) {
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 30 militarylevel: 3
                                               specialid1: 13101 specialvalue1: 50 })");
    PlayerData::get().gold = 100000;
    server.push<pb::DsePropList>(R"(proplist { id: 1169 count: 5 })");
    openHall();
    postEvent(event::ShowCrewDetail{1, 1});
    settle();
    tap("Button_32");
    settle();
    tap("btn_rebuild_2");
    EXPECT_EQ(prompts.lastToast(), "请先激活该专长");
    tap("btn_rebuild_1");
    settle();
    EXPECT_EQ(textOf("txt_current"), "专长1");
    tap("btn_rebuild");
    ASSERT_EQ(server.sent<pb::DceCrewRebuild>().size(), 1U);
    EXPECT_EQ(server.lastSent<pb::DceCrewRebuild>().type(), 1);

    // The candidates travel in the crew's record, two ids with their two values in the same order.
    // The reply that follows only says that the rebuild went through.
    server.push<pb::DseCrewUpdate>(R"(crewlist { id: "1" crewid: 3101 level: 30 militarylevel: 3 rebuildtimes: 1
                                                 specialid1: 13101 specialvalue1: 50
                                                 speciallist { index: 1 specialid: [13102, 13103] attrnum: [300, 20] } })");
    server.push<pb::DseCrewRebuild>(R"(id: "1" res: 0)");
    // One frame and no settle, so that the candidates are still appearing when the save button is
    // tapped.
    nextFrame();
    tap("btn_save");
    EXPECT_TRUE(server.sent<pb::DceCrewRebuildSave>().empty()) << "locked while the candidates appear";
    advance(1.1);
    tap("node_candidate_2");
    tap("btn_save");
    ASSERT_EQ(server.sent<pb::DceCrewRebuildSave>().size(), 1U);
    // The order counts from 1, so the second candidate is order 2 and carries the second id of the
    // list, 13103.
    EXPECT_EQ(server.lastSent<pb::DceCrewRebuildSave>().order(), 2);
    EXPECT_EQ(server.lastSent<pb::DceCrewRebuildSave>().specialid(), 13103);
    screenshot("crew_rebuild_board");
}

TEST_F(CrewScreensTest, ACrewThatLeavesTheListStaysShownAndIsTheOneItsScreensOpenOn) {
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 30 militarylevel: 3 rebuildtimes: 4
                                               specialid1: 13101 specialvalue1: 50 }
                                    crewlist { id: "2" crewid: 3102 level: 2 })");
    openHall();
    postEvent(event::ShowCrewDetail{1, 1});
    settle();
    tap("Button_32");
    settle();
    EXPECT_TRUE(findShown("btn_home"));
    EXPECT_EQ(textOf("title_txt"), "") << "the home button alone, without a title";
    // The text is kept before the crew is deleted, to compare the page with what it showed while
    // the crew was still in the list.
    const std::string slot = textOf("txt_slot_1");
    const auto* title = dynamic_cast<Sprite*>(findShown("img_namebg"));
    EXPECT_EQ(title ? title->getPictureName() : "", "ui_team_title_quality3.png") << "behind the name";

    server.push<pb::DseCrewDelete>(R"(id: "1")");
    settle();
    EXPECT_EQ(textOf("txt_slot_1"), slot) << "the record it last had";
    EXPECT_EQ(textOf("txt_times"), "4");
    screenshot("crew_rebuild_kept");
    tap("btn_rebuild_1");
    settle();
    // With crew 1 deleted, crew 2 moves into its place in the list. A board opened by position
    // would show crew 2, which has no rebuilds, instead of 4.
    EXPECT_EQ(textOf("txt_times"), "已重修4次") << "the board opens on the crew shown, not on the one now in its place";
    tap("btn_close");
    settle();
    EXPECT_EQ(textOf("txt_times"), "4");
    tap("btn_close");
    settle();
    EXPECT_EQ(textOf("txt_level"), "Lv.30") << "the detail below keeps it too";
    screenshot("crew_detail_kept");
    tap("Btn_Upgrade2");
    settle();
    EXPECT_THAT(textOf("Text_name"), testing::HasSubstr("汤姆"));
    screenshot("crew_upgrade_kept");
}

TEST_F(CrewScreensTest, ACrewThatHasLeftIsOnlyLookedAtAndTheArrowsReachTheOneThatIsLeft) {
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 30 militarylevel: 3 rebuildtimes: 4
                                               specialid1: 13101 specialvalue1: 50 }
                                    crewlist { id: "2" crewid: 3102 level: 2 rebuildtimes: 7 })");
    // Plenty of gold and points, so that a hidden button below can only be due to the crew having
    // left, not to its cost.
    PlayerData::get().gold = 1000000;
    PlayerData::get().sergeantpoint = 100000;
    openHall();
    postEvent(event::ShowCrewDetail{1, 1});
    settle();
    EXPECT_TRUE(findShown("Image_Lock")) << "on no ship";
    tap("Button_32");
    settle();
    tap("btn_rebuild_1");
    settle();
    ASSERT_TRUE(findShown("btn_rebuild"));
    server.push<pb::DseCrewDelete>(R"(id: "1")");
    settle();
    // The crew is deleted while its board is open. The record stays readable, but whatever would
    // send a request for it has to go at once.
    for (const char* name : {"btn_rebuild", "btn_save", "btn_giveup", "panel_gold", "panel_diamond"}) {
        EXPECT_FALSE(findShown(name)) << name << " on the board of a crew that has left";
    }
    screenshot("crew_board_gone");
    tap("btn_close");
    settle();
    EXPECT_EQ(textOf("txt_times"), "4") << "still the crew that has left";
    // The crew that has left has no position of its own any more, and the arrow must still find
    // the remaining one, told by its 7 rebuilds.
    tap("btn_right");
    EXPECT_EQ(textOf("txt_times"), "7") << "the one crew that is left";
    tap("btn_close");
    settle();

    // Each open page holds its own crew: stepping to crew 2 on the page above does not move the
    // detail below.
    EXPECT_EQ(textOf("txt_level"), "Lv.30") << "the detail below is still on the crew that has left";
    EXPECT_FALSE(findShown("Image_Lock")) << "a crew that has left can be neither locked nor unlocked";
    tap("Btn_Upgrade2");
    settle();
    for (const char* name : {"Button_Upgrade", "Button_AutoUpgrade", "panel_cost_level"}) {
        EXPECT_FALSE(findShown(name)) << name << " for a crew that has left";
    }
    screenshot("crew_upgrade_gone");
    tap("Button_left");
    EXPECT_TRUE(findShown("Button_Upgrade")) << "the crew that is left can be raised";
    EXPECT_TRUE(findShown("panel_cost_level"));
    tap("Button_Upgrade");
    ASSERT_EQ(server.sent<pb::DceCrewLevelUp>().size(), 1U);
    // The buttons come back with crew 2, and the request must name that crew, not the one the page
    // was opened on.
    EXPECT_EQ(server.lastSent<pb::DceCrewLevelUp>().id(), "2");
}

TEST_F(CrewScreensTest, ACrewTakenOffTheShipIsNoLongerOfferedToBeTakenOffOrExchanged) {
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 3 assemble: true })");
    server.push<pb::DseBattleTankList>(R"(battletanklist { tankid: "ship" crewlist: ["1", "0", "0", "0"] })");
    open(route::CrewTank{"ship"});
    settle();
    // Opened by the crew's id and from the ship's side, where the buttons to take off and to
    // exchange belong.
    postEvent(event::ShowCrewDetail{.where = static_cast<int>(CrewFromType::tank), .sid = "1"});
    settle();
    EXPECT_TRUE(findShown("Btn_Unload"));
    EXPECT_TRUE(findShown("Btn_Change"));

    // Taking a crew off changes two records, the ship's posts and the crew's own flag, so both are
    // pushed before the page is looked at.
    server.push<pb::DseBattleTankList>(R"(battletanklist { tankid: "ship" crewlist: ["0", "0", "0", "0"] })");
    server.push<pb::DseCrewUpdate>(R"(crewlist { id: "1" crewid: 3101 level: 3 assemble: false })");
    settle();
    EXPECT_EQ(textOf("txt_level"), "Lv.3") << "still shown";
    EXPECT_FALSE(findShown("Btn_Unload"));
    EXPECT_FALSE(findShown("Btn_Change"));
}

TEST_F(CrewScreensTest, TheCrewPagesHaveTheHomeButtonWithoutATitle) {
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 30 militarylevel: 3
                                               specialid1: 13101 specialvalue1: 50 })");
    openHall();
    postEvent(event::ShowCrewRankAndLevelUp{1, 1, 1});
    settle();
    EXPECT_EQ(topBar(), "home close") << "upgrade";
    tap("btn_close");
    settle();
    postEvent(event::ShowCrewDetail{1, 1});
    settle();
    EXPECT_EQ(topBar(), "home close") << "detail";
    tap("Button_32");
    settle();
    tap("btn_rebuild_1");
    settle();
    EXPECT_EQ(topBar(), "home close") << "re-roll board";
}

TEST_F(CrewScreensTest, AShipWithoutCrewsSaysSoAndHasNoneToTakeOff) {
    // A free gunner, serving on no ship: the red dot points to the empty post that this crew could
    // take.
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 5101 level: 1 })");
    open(route::CrewTank{"ship"});
    settle();
    EXPECT_NE(findShown("Text_NoCrewDesc"), nullptr);
    EXPECT_NE(findShown("red_dot"), nullptr) << "an armour-piercing gunner is free for the battleship";
    // Every row says which post it stands for, also one that has never shown a crew.
    EXPECT_EQ(textOf("txt_title_1"), "穿甲炮手");
    EXPECT_EQ(textOf("txt_title_2"), "通讯员");
    EXPECT_EQ(textOf("txt_title_3"), "装填手");
    EXPECT_EQ(textOf("txt_title_4"), "驾驶员");
    for (const char* icon : {"img_type_1", "img_type_2", "img_type_3", "img_type_4"}) {
        const auto* type = dynamic_cast<Sprite*>(findShown(icon));
        ASSERT_NE(type, nullptr) << icon;
        EXPECT_FALSE(type->getPictureName().empty()) << icon;
    }
    tap("Button_medal_off");
    EXPECT_EQ(prompts.lastToast(), "当前战舰没有可卸下乘员") << "in the fleet's own word, as the line-up's toasts";
    // With no crew aboard, the refusal comes from the client. Putting crews on is still sent, as
    // type 2.
    EXPECT_TRUE(server.sent<pb::DceAutoUnEquipBattleTank>().empty());
    tap("Button_medal_on");
    EXPECT_EQ(server.lastSent<pb::DceAutoEquipBattleTank>().type(), 2);
}

TEST_F(CrewScreensTest, TheLineUpsCrewPanelFollowsTheShipThatIsPicked) {
    // The line-up screen belongs to the fleet's routes, which the fixture does not install because
    // the other tests stay within the crew pages.
    installFleet();
    server.push<pb::DseTankList>(R"(tanklist { id: "ship" tankid: 42200 level: 1 }
                                    tanklist { id: "other" tankid: 12100 level: 1 })");
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 1 assemble: true }
                                    crewlist { id: "2" crewid: 3102 level: 1 assemble: true })");
    // Both ships carry a crew in the same post, so the panel's first name must change with the
    // ship picked and come back with it.
    server.push<pb::DseBattleTankList>(R"(battletanklist { tankid: "ship" crewlist: ["1", "0", "0", "0"] }
                                          battletanklist { tankid: "other" crewlist: ["2", "0", "0", "0"] })");
    open(route::Team{.crews = true});
    settle();
    const std::string first = textOf("txt_crew_1");
    ASSERT_FALSE(first.empty());
    tap("slot_2");
    settle();
    EXPECT_NE(textOf("txt_crew_1"), first) << "the gunner of the ship picked";
    EXPECT_FALSE(textOf("txt_crew_1").empty());
    tap("slot_1");
    settle();
    EXPECT_EQ(textOf("txt_crew_1"), first);
}

TEST_F(CrewScreensTest, SpecialityCardsGrowWithAWideScreenBothWays) {
    server.push<pb::DseCrewList>(R"(crewlist { id: "1" crewid: 3101 level: 3 assemble: true })");
    server.push<pb::DseBattleTankList>(R"(battletanklist { tankid: "ship" crewlist: ["1", "0", "0", "0"] })");
    for (const float scale : {1.f, 1.1f}) {
        ScreenMetrics::get().PartScaleFactor = scale;
        open(route::CrewTank{"ship"});
        settle();
        // Starts at the title and climbs to the node owned by the card's logic, as it is the card
        // that is scaled. With no such owner the climb ends in null and the check below stops the
        // test.
        Node* card = findShown("txt_title");
        while (card && !dynamic_cast<CrewAttributeItemViewLogic*>(card->getOwner())) card = card->getParent();
        ASSERT_TRUE(card) << scale;
        EXPECT_FLOAT_EQ(card->getScaleX(), scale);
        EXPECT_FLOAT_EQ(card->getScaleY(), scale);
        EXPECT_NEAR(card->getWorldBox().height, card->getContentSize().height * scale, 0.01) << scale;
        // Takes all pages away, so that the next round builds its cards anew under the other
        // factor.
        postEvent(event::MenuOpt_ClearVO{});
        settle();
    }
    // The factor is shared by the whole program, so it goes back to 1 for the tests that follow.
    ScreenMetrics::get().PartScaleFactor = 1;
}

}  // namespace
}  // namespace zorvy
