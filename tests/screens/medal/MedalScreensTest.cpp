#include "components/Install.h"
#include "model/gear/MedalData.h"
#include "model/player/PlayerData.h"
#include "protocol/medal.pb.h"
#include "routes/GearRoutes.h"
#include "routes/Router.h"
#include "screens/medal/Install.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

class MedalScreensTest : public ScreenTest {
protected:
    MedalScreensTest() {
        installComponents();
        installMedal();
        MedalData::get().init();
        // A blue medal at level 1, which needs 160 more for level 2, two experience medals and a locked medal.
        server.push<pb::DseMedalList>(R"(medal {
            list { id: "m1" medalid: 30101 level: 1 point: 200 equipedtankid: "0" }
            list { id: "e1" medalid: 10901 level: 1 point: 100 equipedtankid: "0" }
            list { id: "e2" medalid: 10901 level: 1 point: 60 equipedtankid: "0" }
            list { id: "l1" medalid: 30101 level: 1 point: 200 equipedtankid: "0" lock: true } })");
    }

    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(MedalScreensTest, TheUpgradeOffersNoLockedMedalAndShowsTheLevelThatThePickedExperienceBrings) {
    open(route::MedalUpgrade{"m1"});
    settle();
    EXPECT_EQ(textOf("txt_medal_level"), "Lv.1/100");
    EXPECT_EQ(textOf("txt_exp"), "0/160");
    tap("btn_pick");  // the first offered: an experience medal, before any of a higher quality
    settle();
    EXPECT_EQ(textOf("txt_gain"), "获得经验 100");
    EXPECT_EQ(textOf("txt_next"), "-");

    tap("btn_auto");
    EXPECT_EQ(prompts.lastToast(), "VIP5开启自动选择");
    PlayerData::get().viplevel = 5;
    tap("btn_auto");
    settle();
    EXPECT_EQ(textOf("txt_chosen"), "已选择：2");
    EXPECT_TRUE(textOf("txt_next").starts_with("Lv.2"));

    tap("btn_upgrade");
    const auto eat = server.lastSent<pb::DceMedalEat>();
    EXPECT_EQ(eat.id(), "m1");
    EXPECT_THAT(eat.medallist(), testing::UnorderedElementsAre("e1", "e2"));
}

TEST_F(MedalScreensTest, TheBagListsAKindAndUnlocksALockedMedal) {
    open(route::MedalBag{});
    settle();
    EXPECT_EQ(textOf("txt_count"), "勋章：4/200");
    tap("tab_5");  // experience medals are of the other kinds
    settle();
    EXPECT_EQ(textOf("txt_medal_level"), "经验勋章");
    EXPECT_FALSE(findShown("btn_upgrade"));
    tap("tab_1");
    settle();
    // The newest comes first, and is locked already.
    tap("btn_lock");
    EXPECT_EQ(server.lastSent<pb::DceLockMedal>().medalid(), "l1");
    EXPECT_EQ(server.lastSent<pb::DceLockMedal>().type(), 1);
}

}  // namespace
}  // namespace zorvy
