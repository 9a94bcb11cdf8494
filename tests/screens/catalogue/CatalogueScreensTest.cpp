/*
 * Opens the catalogue over a scripted collection and checks which entries it lists, how they are
 * laid out and when it refuses to open a tab. The fixture pushes a small collection and sets a
 * level high enough for the medals, and the tests lower the level or change the window where they
 * need to. Most of them go through openCatalogue, which hands back the live screen, so that
 * currentList() can be compared with the totals and drop-downs on show. The last test reads a
 * ship's history instead.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "components/Install.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/TableView.h"
#include "model/fleet/IllustratedData.h"
#include "model/player/PlayerData.h"
#include "protocol/catalogue.pb.h"
#include "routes/CatalogueRoutes.h"
#include "routes/Router.h"
#include "screens/catalogue/IllustratedViewLogic.h"
#include "screens/catalogue/Install.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

// Looks for the id through a projection, so a test can ask for an entry by its number without
// building a whole CatalogueEntry.
bool lists(const std::vector<CatalogueEntry>& list, int id) {
    return std::ranges::count(list, id, &CatalogueEntry::id) > 0;
}

class CatalogueScreensTest : public ScreenTest {
protected:
    CatalogueScreensTest() {
        installComponents();
        installCatalogue();
        IllustratedData::get().init();
        PlayerData::get().level = 80;
        // Ships are sent here by their number without the last two digits, so 436 stands for the
        // entry 43600, while the commander and the special ship are sent in full.
        server.push<pb::DseIllustration>(R"(tanklist: [101, 436] captainlist: [10100] specialtank: [14000])");
    }

    // The reference holds only while the screen is open; after closeAtOnce a test must call this
    // again. EXPECT is used because ASSERT returns without a value and compiles only in functions
    // that return void.
    IllustratedViewLogic& openCatalogue(route::Catalogue wanted) {
        open(wanted);
        settle();
        auto* screen = dynamic_cast<IllustratedViewLogic*>(ViewStack::get().getTopLogic());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    /// Flips a tick of a drop-down.
    void tick(IllustratedViewLogic& catalogue, const std::string& entry) {
        // Taps the tick's own panel through the input, as a player would, so the drop-down has to
        // be open first.
        Input::get().tap(catalogue.node(entry).child("Panel_1").getWorldBox().center());
        nextFrame();
    }

    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(CatalogueScreensTest, SpecialShipsComeFirstExceptInLinkMode) {
    IllustratedViewLogic& catalogue = openCatalogue({.openType = 1});
    ASSERT_FALSE(catalogue.currentList().empty());
    EXPECT_EQ(catalogue.currentList().front().id, 43600) << "the collected special ship";
    EXPECT_FALSE(lists(catalogue.currentList(), 14000)) << "a ship that the server hides shows once it is collected";
    EXPECT_EQ(textOf("txt_num_13"), "+1000") << "two collected kinds of 500 hit points";

    tap("btn_check1");
    // The entry node_3 stands for quality 3. Ticks add up: with node_5 ticked as well the list
    // holds both qualities, and the special ship is back at its head.
    tick(catalogue, "node_3");
    EXPECT_FALSE(lists(catalogue.currentList(), 43600)) << "blue alone lists no special ship";
    EXPECT_TRUE(std::ranges::all_of(catalogue.currentList(), [](const CatalogueEntry& e) { return e.quality == 3; }));
    tick(catalogue, "node_5");
    EXPECT_EQ(catalogue.currentList().front().id, 43600) << "with orange ticked, the special ship leads again";
    catalogue.closeAtOnce();
    settle();

    IllustratedViewLogic& linked = openCatalogue({.openType = 1, .isLink = true});
    EXPECT_FALSE(lists(linked.currentList(), 43600));
    EXPECT_FALSE(lists(linked.currentList(), 30300));
}

TEST_F(CatalogueScreensTest, OneAtATimeAndTheMedalsWaitForTheirLevel) {
    openCatalogue({.openType = 1});
    // Opens the same route a second time. The single tap on close below must then be enough to
    // clear the catalogue away.
    open(route::Catalogue{.openType = 1});
    settle();
    EXPECT_EQ(server.sent<pb::DceIllustration>().size(), 0U) << "the pushed collection is already known";
    tap("btn_close");
    settle();

    // One level below the 40 that the medals need. Asked for by route, the catalogue does not open
    // at all; asked for by its tab, the screen stays open on the ships.
    PlayerData::get().level = 39;
    open(route::Catalogue{.openType = 2});
    settle();
    EXPECT_EQ(prompts.lastToast(), "勋章功能需要玩家等级40级开启");
    EXPECT_EQ(dynamic_cast<IllustratedViewLogic*>(ViewStack::get().getTopLogic()), nullptr);

    IllustratedViewLogic& catalogue = openCatalogue({.openType = 1});
    tap("CheckBox_medal");
    EXPECT_EQ(prompts.lastToast(), "该功能40级开启征战授勋，战力大涨！");
    EXPECT_EQ(catalogue.currentTab(), IllustratedViewLogic::kShips);
}

TEST_F(CatalogueScreensTest, TheFilterButtonsOpenOneDropDownAtATimeAndTabsForgetTheTicks) {
    IllustratedViewLogic& catalogue = openCatalogue({.openType = 1});
    tap("btn_check1");
    EXPECT_NE(findShown("panel_quality"), nullptr);
    tap("btn_check1");
    EXPECT_EQ(findShown("panel_quality"), nullptr);
    tap("btn_check1");
    tap("btn_check2");
    EXPECT_EQ(findShown("panel_quality"), nullptr);
    EXPECT_NE(findShown("panel_try"), nullptr);
    tick(catalogue, "try_3");
    // Kept to compare with the list after the tabs have changed. A nation tick that survived the
    // change would give the same size again.
    const std::size_t soviet = catalogue.currentList().size();
    // A tap beside the drop-down closes it, so that it does not lie over the tabs tapped next.
    tap("Panel_touch_block");

    tap("CheckBox_general");
    EXPECT_FALSE(lists(catalogue.currentList(), 51900));
    EXPECT_EQ(textOf("txt_num_13"), "+50") << "the collected commander's hit points";
    EXPECT_EQ(textOf("txt_num_1"), "+0%");
    tap("CheckBox_tank");
    EXPECT_GT(catalogue.currentList().size(), soviet) << "the nation tick is gone";
}

// Each tab's grid lays three cells a row, in the same places at any width that has room for them, and shares out a
// narrower one; the last row shows what is left.
TEST_F(CatalogueScreensTest, GridsLayThreeCellsARowInFixedPlaces) {
    for (const float width : {960.f, 1136.f, 1386.f}) {
        // The window is resized before the catalogue opens, because each pass checks a screen laid
        // out from the start at that width.
        Director::get().setWinSize({width, 640});
        IllustratedViewLogic& catalogue = openCatalogue({.openType = 1});
        const std::pair<const char*, const char*> tabs[] = {{"CheckBox_tank", "panel_tankList"},
                                                            {"CheckBox_general", "Panel_captainList"},
                                                            {"CheckBox_medal", "panel_medalList"}};
        for (const auto& [tab, grid] : tabs) {
            tap(tab);
            const auto& table = catalogue.node<TableView>(grid);
            const std::size_t entries = catalogue.currentList().size();
            ASSERT_GE(entries, 3u) << grid;
            // Rounds up to whole rows: 7 entries give (7 + 2) / 3 = 3 rows, and 6 give 2.
            EXPECT_EQ(table.getCellCount(), static_cast<int>((entries + 2) / 3)) << grid;
            const TableViewCell* row = table.cellAtIndex(0);
            ASSERT_TRUE(row) << grid;
            std::vector<Rect> cells;
            for (const Ref<Node>& cell : row->getChildren()) {
                // Cells without an entry are hidden rather than removed, so only the visible ones
                // count. Their boxes are in the row's own space, which lets them be compared with
                // the table's width.
                if (cell->isVisible()) cells.push_back(cell->getBoundingBox());
            }
            // The order of a node's children need not be their order on the screen, so they are
            // sorted from left to right first.
            std::ranges::sort(cells, {}, &Rect::x);
            ASSERT_EQ(cells.size(), 3u) << grid << " at " << width;
            EXPECT_GE(cells.front().x, 0) << grid << " at " << width;
            EXPECT_LE(cells.back().right(), table.getContentSize().width) << grid << " at " << width;
            // At 960 the grid may share out the narrower width, so only its bounds are checked.
            // The two wider windows must give the same centres, 220 apart.
            if (width > 960) {
                EXPECT_THAT((std::vector{cells[0].center().x, cells[1].center().x, cells[2].center().x}),
                            testing::ElementsAre(105, 325, 545))
                    << grid << " at " << width;
            }
        }
        screenshot(fmt::format("catalogue_medals_{}", width));
        catalogue.closeAtOnce();
        settle();
    }
}

// Every line of a ship's history keeps its place: one the catalogue has no figure for shows its label alone.
TEST_F(CatalogueScreensTest, TheShipHistoryKeepsEveryLineInItsPlace) {
    open(route::TankHistory{10100});
    settle();
    EXPECT_EQ(textOf("Text_equip1"), "203毫米主炮");
    EXPECT_EQ(textOf("Text_equip4"), "");
    EXPECT_EQ(textOf("Text_des_title1"), "炮塔装甲（毫米）：160|70|70");
    EXPECT_EQ(textOf("Text_des_title4"), "满载排水量（吨）：14000");
    // No figure is known for this line, so it ends at the colon. The lines after it keep their
    // numbers and do not move up.
    EXPECT_EQ(textOf("Text_des_title5"), "主机功率：");
    EXPECT_EQ(textOf("Text_des_title6"), "舰员编制：830");
    EXPECT_EQ(textOf("Text_des_title9"), "吃水（米）：7");
    EXPECT_EQ(textOf("Text_des_title13"), "副武器2：");
    screenshot("ship_history");
}

}  // namespace
}  // namespace zorvy
