#include <gmock/gmock.h>

#include <algorithm>

#include "components/Install.h"
#include "engine/input/Input.h"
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
        server.push<pb::DseIllustration>(R"(tanklist: [101, 436] captainlist: [10100] specialtank: [14000])");
    }

    IllustratedViewLogic& openCatalogue(route::Catalogue wanted) {
        open(wanted);
        settle();
        auto* screen = dynamic_cast<IllustratedViewLogic*>(ViewStack::get().getTopLogic());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    /// Flips a tick of a drop-down.
    void tick(IllustratedViewLogic& catalogue, const std::string& entry) {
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
    open(route::Catalogue{.openType = 1});
    settle();
    EXPECT_EQ(server.sent<pb::DceIllustration>().size(), 0U) << "the pushed collection is already known";
    tap("btn_close");
    settle();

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
    const std::size_t soviet = catalogue.currentList().size();
    tap("Panel_touch_block");

    tap("CheckBox_general");
    EXPECT_FALSE(lists(catalogue.currentList(), 51900));
    EXPECT_EQ(textOf("txt_num_13"), "+50") << "the collected commander's hit points";
    EXPECT_EQ(textOf("txt_num_1"), "+0%");
    tap("CheckBox_tank");
    EXPECT_GT(catalogue.currentList().size(), soviet) << "the nation tick is gone";
}

}  // namespace
}  // namespace zorvy
