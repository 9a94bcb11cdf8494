/*
 * Pushes workshop and ship messages from the test server and checks the labels, toasts, flash and
 * subjects that follow. The fixture starts each test from one state: workshop 1 at commander level
 * 1, with subworkshop 101 at level 1 and 102 at level 4. A test then pushes an answer or a newer
 * state and reads the result, mostly after settling.
 */
#include "components/Install.h"
#include "engine/timeline/Timeline.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/WorkShopData.h"
#include "model/gear/WorkShopManager.h"
#include "protocol/ship.pb.h"
#include "protocol/workshop.pb.h"
#include "screens/science/Install.h"
#include "screens/science/Subjects.h"
#include "screens/science/TechViewLogic.h"
#include "screens/science/WorkShopShipChoose.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

class WorkshopScreensTest : public ScreenTest {
protected:
    WorkshopScreensTest() {
        installComponents();
        installScience();
        WorkShopData::get().init();
        server.push<pb::DseWorkShopData>(R"(workshopid: 1 workshoplist { workshopid: 1 commanderlevel: 1
            subworkshoplist { id: 101 level: 1 type: 6 } subworkshoplist { id: 102 level: 4 type: 6 } })");
    }

    // Default initializers run before the constructor's body, so the prompts are already replaced
    // when the screens are installed and the first state arrives.
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(WorkshopScreensTest, TheAutomaticUpgradeListsWhatRoseFromTheStateBeforeIt) {
    // The request goes out while the fixture's levels still stand, as these are what the new
    // levels are compared with. The new state follows, and the answer comes last.
    WorkShopManager::get().reqAutoUpgrade(1);
    server.push<pb::DseWorkShopData>(R"(workshopid: 1 workshoplist { workshopid: 1 commanderlevel: 2
        subworkshoplist { id: 101 level: 3 type: 6 } subworkshoplist { id: 102 level: 4 type: 6 } })");
    server.push<pb::DseWorkShopAutoUpgrade>("res: 0 workshopid: 1");
    settle();
    EXPECT_EQ(textOf("txt_workshop"), "精准船坞");
    // 102 stays at level 4 in both states and so is left out, while the headquarters and 101 are
    // listed with their old and new levels.
    EXPECT_EQ(textOf("txt_changes"), "精准指挥部  Lv.1 → Lv.2\n火控车间  Lv.1 → Lv.3");
    EXPECT_FALSE(WorkShopData::get()._workShopDataCache);
}

TEST_F(WorkshopScreensTest, AnAutomaticUpgradeThatRaisedNothingSaysSo) {
    WorkShopManager::get().reqAutoUpgrade(1);
    // No new state comes between request and answer, so there is no rise to list.
    server.push<pb::DseWorkShopAutoUpgrade>("res: 0 workshopid: 1");
    settle();
    EXPECT_EQ(textOf("txt_changes"), "没有可以升级的车间");
}

// The model takes an upgrade answered below 0 as done, and the tab flashes for it as for 0.
TEST_F(WorkshopScreensTest, OnlyADoneUpgradeFlashesTheWorkshopTab) {
    auto& screen = openScreen<TechViewLogic>(route::Tech{route::Tech::Tab::Workshop});
    settle();
    // The timeline must be idle here, or the later checks could not tell a flash from one already
    // running.
    ASSERT_FALSE(screen.timeline().isPlaying());
    server.push<pb::DseUpgradeSubWorkShop>("subworkshopid: 101 res: 2");
    server.push<pb::DseUpgradeWorkShopCenter>("workshopid: 1 res: 9");
    EXPECT_FALSE(screen.timeline().isPlaying());
    // Taking the toasts also clears them: the next check expects the success toast alone.
    EXPECT_EQ(prompts.takeToasts(), (std::vector<std::string>{"车间未开启"}));
    server.push<pb::DseUpgradeWorkShopCenter>("workshopid: 1 res: -3");
    EXPECT_TRUE(screen.timeline().isPlaying());
    EXPECT_EQ(prompts.takeToasts(), (std::vector<std::string>{"升级成功"}));
}

TEST_F(WorkshopScreensTest, TheHeadquartersNamesWhatEachOfItsLevelsAboveTheFirstAdds) {
    struct Case {
        int level;
        const char* effect;
        const char* next;
    };
    // The effect gathers what each level from the second up has added: three entries at level 4,
    // five at level 6, with a line break after the fourth. The next effect names just the coming
    // addition, and says that the rest is unchanged only when there is a rest.
    for (const Case& c : {Case{1, "无", "穿甲防御 +600"},
                          Case{4, "穿甲防御 +600  爆破防御 +600  生命值 +6000", "穿甲攻击 +1500，其余不变"},
                          Case{6, "穿甲防御 +600  爆破防御 +600  生命值 +6000  穿甲攻击 +1500\n爆破攻击 +1500",
                               "生命值 +2%，其余不变"}}) {
        // Doubled braces come out of fmt as single ones, which the message text needs; the lone
        // pair takes the level.
        server.push<pb::DseWorkShopData>(
            fmt::format("workshopid: 1 workshoplist {{ workshopid: 1 commanderlevel: {} }}", c.level));
        settle();
        const Subject headquarters = workshops().front();
        EXPECT_EQ(headquarters.effect, c.effect) << c.level;
        EXPECT_EQ(headquarters.nextEffect, c.next) << c.level;
    }
}

TEST_F(WorkshopScreensTest, AHeadquartersAtTheLastLevelThereIsCanRiseNoFurther) {
    // This is the largest 32-bit int, so a search for the next level that simply added one would
    // overflow.
    server.push<pb::DseWorkShopData>(R"(workshopid: 1 workshoplist { workshopid: 1 commanderlevel: 2147483647
        subworkshoplist { id: 101 level: 1 type: 6 } })");
    settle();
    EXPECT_EQ(workshops().front().obstacle, "已达到最高等级");
}

TEST_F(WorkshopScreensTest, TheShipsOnOfferFollowTheFleetWhileTheChoiceIsOpen) {
    TankInfo::get().init();
    server.push<pb::DseTankList>(R"(tanklist { id: "a" tankid: 10100 level: 1 }
                                    tanklist { id: "b" tankid: 20100 level: 3 })");
    openScreen<WorkShopShipChoose>(101);
    settle();
    ASSERT_TRUE(shows("希佩尔海军上将级  Lv.1"));

    // The choice stays open while one ship leaves, one joins and one rises from level 3 to 4. It
    // is not opened again before the checks.
    server.push<pb::DseDelTank>(R"(deltanklist: "a")");
    server.push<pb::DseAddTank>(R"(tank { id: "c" tankid: 40300 level: 7 })");
    server.push<pb::DseUpdateTank>(R"(tanks { id: "b" tankid: 20100 level: 4 })");
    settle();
    EXPECT_FALSE(shows("希佩尔海军上将级  Lv.1"));
    EXPECT_TRUE(shows("XXI型  Lv.4"));
    EXPECT_TRUE(shows("衣阿华级  Lv.7"));
}

}  // namespace
}  // namespace zorvy
