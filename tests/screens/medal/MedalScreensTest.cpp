/*
 * Runs the medal screens against a scripted server: tests push protobuf text as if it were server
 * packets, open a route, let the screen settle, then check labels by node name, toasts and the
 * requests sent. MedalScreensTest seeds a small mixed store, and MedalDetailTest pushes a list of
 * orange medals over it before its own tests open anything. The models reached through get() are
 * shared with the open screen, so a value written there by a test takes effect at the next tap.
 * Replies never come by themselves: where a success changes the store, the tests push the changed
 * list or medal first and the result after it.
 */
#include <fmt/format.h>

#include <limits>

#include "components/Install.h"
#include "components/popups/PopTankOptConfirm.h"
#include "core/events/MedalEvents.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/FormationData.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/MedalData.h"
#include "model/gear/MedalRules.h"
#include "model/player/PlayerData.h"
#include "protocol/formation.pb.h"
#include "protocol/medal.pb.h"
#include "routes/FleetRoutes.h"
#include "routes/GearRoutes.h"
#include "routes/Router.h"
#include "screens/medal/Install.h"
#include "screens/medal/MedalLook.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

class MedalScreensTest : public ScreenTest {
protected:
    // Runs before each test body. A test that needs other medals pushes another DseMedalList,
    // which replaces this store instead of adding to it.
    MedalScreensTest() {
        installComponents();
        installMedal();
        addRoute<route::PopTankOptConfirm, PopTankOptConfirm>();
        MedalData::get().init();
        // A blue medal at level 1, which needs 160 more for level 2, two experience medals and a locked medal.
        server.push<pb::DseMedalList>(R"(medal {
            list { id: "m1" medalid: 30101 level: 1 point: 200 equipedtankid: "0" }
            list { id: "e1" medalid: 10901 level: 1 point: 100 equipedtankid: "0" }
            list { id: "e2" medalid: 10901 level: 1 point: 60 equipedtankid: "0" }
            list { id: "l1" medalid: 30101 level: 1 point: 200 equipedtankid: "0" lock: true } })");
    }

    // A member initialiser runs before the constructor body, so the fake prompts are in place
    // before any component or route is installed.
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
    // 100 of the 160 needed reaches no further level, so the preview stays a dash although the
    // gain is already shown.
    EXPECT_EQ(textOf("txt_next"), "-");

    // Refused at the VIP level the test starts with. Raising viplevel in the model is enough for
    // the second tap to work, without reopening the screen.
    tap("btn_auto");
    EXPECT_EQ(prompts.lastToast(), "VIP5开启自动选择");
    PlayerData::get().viplevel = 5;
    tap("btn_auto");
    settle();
    // e1 and e2 give 100 + 60 = 160, exactly what level 2 needs, so meeting the threshold already
    // counts as reaching it. The locked l1 stays out of the pick.
    EXPECT_EQ(textOf("txt_chosen"), "已选择：2");
    EXPECT_TRUE(textOf("txt_next").starts_with("Lv.2"));

    tap("btn_upgrade");
    const auto eat = server.lastSent<pb::DceMedalEat>();
    EXPECT_EQ(eat.id(), "m1");
    // The target travels in id and the medals it consumes in medallist, whose order does not
    // matter here.
    EXPECT_THAT(eat.medallist(), testing::UnorderedElementsAre("e1", "e2"));

    // The medal flashes as it takes them in.
    EXPECT_FALSE(findShown("effect_1"));
    server.push<pb::DseMedalEat>("res: 0 id: 'm1'");
    // Steps only a tenth of a second, so that the check falls while the flash is still on.
    advance(0.1);
    EXPECT_EQ(prompts.lastToast(), "勋章升级成功");
    EXPECT_TRUE(findShown("effect_1"));
}

TEST_F(MedalScreensTest, AMedalThatLeavesTheStoreLeavesTheUpgradesSelection) {
    open(route::MedalUpgrade{"m1"});
    settle();
    tap("btn_pick");  // e1
    settle();
    EXPECT_EQ(textOf("txt_chosen"), "已选择：1");
    // The new list lacks e1, the one picked medal, but still holds e2. The selection must
    // therefore drop to zero without moving on to another candidate.
    server.push<pb::DseMedalList>(R"(medal {
        list { id: "m1" medalid: 30101 level: 1 point: 200 } list { id: "e2" medalid: 10901 level: 1 point: 60 } })");
    settle();
    EXPECT_EQ(textOf("txt_chosen"), "已选择：0");
    EXPECT_EQ(textOf("txt_gain"), "");
    // With the selection emptied by the list, the button has to refuse and send nothing; a request
    // naming e1 would ask for a medal that is gone.
    tap("btn_upgrade");
    EXPECT_EQ(prompts.lastToast(), "请选择被吞噬的勋章");
    EXPECT_TRUE(server.sent<pb::DceMedalEat>().empty());
}

TEST_F(MedalScreensTest, TheExplorationShowsTheSceneOfTheListItHasWithoutAskingForIt) {
    // The scene number arrives in the same packet as the medals, so this one push is all that the
    // screen needs.
    server.push<pb::DseMedalList>(R"(medalscene: 2 medal { list { id: "m1" medalid: 30101 level: 1 point: 200 } })");
    open(route::MedalExplore{});
    settle();
    EXPECT_EQ(textOf("txt_scene"), "当前海域：蓝色海域");
    EXPECT_TRUE(server.sent<pb::DceMedalList>().empty());
}

TEST_F(MedalScreensTest, AMedalFedWithExperienceAtTheEndOfItsRangeGivesItWhole) {
    pb::MedalData fed;
    fed.set_medalid(30101);
    fed.set_level(1);
    // The largest int is given back whole, with nothing taken off for the 200 that a level 1 medal
    // of this kind starts with.
    fed.set_point(std::numeric_limits<int>::max());
    const std::int64_t gained = experienceOf(fed);
    EXPECT_EQ(gained, std::numeric_limits<int>::max());
    // m1 holds 200 already, and 200 + 2147483647 = 2147483847 no longer fits in a 32-bit int. A
    // sum that wrapped would turn negative and leave the medal at level 1.
    EXPECT_GT(levelAfter(*MedalData::get().GetDataByID("m1"), gained), 1);
}

TEST_F(MedalScreensTest, AFedMedalGivesItsOwnExperienceAndWhatItGatheredSinceItWasFound) {
    const struct {
        int medalid;
        int level;
        int point;
        std::int64_t gives;
    } cases[] = {
        {10901, 1, 60, 60},    // an experience medal gives what its record holds, not its kind's 20
        {30101, 1, 200, 200},  // a blue medal as found: its level 1 holds 200, which is not gathered
        {30101, 1, 350, 350},
        {30101, 2, 520, 520},
    };
    for (const auto& each : cases) {
        pb::MedalData fed;
        fed.set_medalid(each.medalid);
        fed.set_level(each.level);
        fed.set_point(each.point);
        // A found medal gives its starting 200 plus what it gathered: at 350 points that is 200 +
        // 150 = 350. Adding the 200 to the full record would wrongly give 550. The same sum holds
        // at level 2, where 200 + 320 = 520.
        EXPECT_EQ(experienceOf(fed), each.gives) << each.medalid << " " << each.point;
    }
}

TEST_F(MedalScreensTest, TheBagListsAKindAndUnlocksALockedMedal) {
    open(route::MedalBag{});
    settle();
    EXPECT_EQ(textOf("txt_count"), "勋章：4/200");
    tap("tab_5");  // experience medals are of the other kinds
    settle();
    EXPECT_EQ(textOf("txt_medal_level"), "经验勋章");
    // e1 and e2 are of the same kind and level, so the test accepts either of them as the first
    // one listed.
    EXPECT_THAT(textOf("txt_bonus"), testing::AnyOf("提供经验 100", "提供经验 60"))
        << "the record's, not the kind's 20";
    // An experience medal serves only as food here, so its entry offers no upgrade.
    EXPECT_FALSE(findShown("btn_upgrade"));
    tap("tab_1");
    settle();
    // The newest comes first, and is locked already.
    tap("btn_lock");
    // Type 1 is the request to unlock, since l1 is locked when the button is tapped.
    EXPECT_EQ(server.lastSent<pb::DceLockMedal>().medalid(), "l1");
    EXPECT_EQ(server.lastSent<pb::DceLockMedal>().type(), 1);
}

// Another tab or filter is another list, shown from its start wherever the last one stood; news of the same list
// keeps the place.
TEST_F(MedalScreensTest, ATabOrFilterShowsItsListFromTheTop) {
    std::string medals;
    // Forty medals of each of two kinds make a list longer than its view. If it fitted, top and
    // bottom would be the same offset and the checks below would prove nothing.
    for (int each = 0; each < 40; ++each) {
        medals += fmt::format(R"(list {{ id: "a{0}" medalid: 20101 level: 1 point: 100 equipedtankid: "0" }} )"
                              R"(list {{ id: "d{0}" medalid: 20201 level: 1 point: 100 equipedtankid: "0" }} )",
                              each);
    }
    server.push<pb::DseMedalList>("medal { " + medals + "}");
    open(route::MedalBag{});
    settle();
    // This reference is kept across all the tab changes, so the screen has to refill the same
    // scroll view and not build a new one.
    auto& list = dynamic_cast<ScrollView&>(*findShown("list"));
    // In this scroll view the top of the list is the minimum offset, not zero.
    const auto atTop = [&] { return list.getContentOffset().y == list.getMinOffset().y; };
    for (const char* control : {"tab_2", "tab_1", "check_worn", "tab_3"}) {
        tap(control);
        settle();
        EXPECT_TRUE(atTop()) << control;
        // Leaves the list at its end so that the next control has a place to reset. After the last
        // control it also sets up the check that an update does not scroll.
        list.jumpToBottom();
    }
    postEvent(event::MedalUpdate{});
    settle();
    EXPECT_FALSE(atTop()) << "news of the same list keeps the place";
}

/// Orange medals: two new ones and one raised to level 2 and remoulded once.
class MedalDetailTest : public MedalScreensTest {
protected:
    // The base constructor has already pushed its own list by now, and this one takes its place:
    // m1, e1 and e2 are gone, while the locked l1 is listed again.
    MedalDetailTest() {
        server.push<pb::DseMedalList>(R"(medal {
            list { id: "o1" medalid: 50101 level: 1 point: 800 equipedtankid: "0" }
            list { id: "o2" medalid: 50101 level: 2 point: 2000 remouldlevel: 1 equipedtankid: "0" }
            list { id: "o3" medalid: 50101 level: 1 point: 800 equipedtankid: "0" }
            list { id: "l1" medalid: 30101 level: 1 point: 200 equipedtankid: "0" lock: true } })");
    }

    std::string changeOf(std::string_view line, std::string_view part) const {
        Node* row = findShown(line);
        auto* label = row ? dynamic_cast<Label*>(row->findChild(part)) : nullptr;
        return label ? label->getString() : "<none>";
    }
};

TEST_F(MedalDetailTest, TheSaleTicksTheUntouchedMedalsOfAQualityAndSellsThemForMeritPoints) {
    open(route::MedalDecompose{});
    settle();
    tap("btn_quality");
    settle();
    tap("check_5");
    tap("btn_ok");
    settle();
    // The raised one is left for the player to tick; the locked one is not offered.
    EXPECT_EQ(textOf("txt_picked"), "已选择 2");
    // The model holds the selection that the label counts, so both are checked: o1 and o3 are in,
    // o2 and l1 are out.
    EXPECT_EQ(MedalData::get().getListLen(MedalData::SelectList::Decompose), 2);
    EXPECT_TRUE(shows("400"));
    // Selling takes two steps: this opens a confirmation, and the btn_ok tapped next belongs to
    // it, not to the quality filter closed above.
    tap("btn_sell");
    settle();
    tap("btn_ok");
    settle();
    EXPECT_THAT(server.lastSent<pb::DceDecomposeMedal>().medalidlist(), testing::UnorderedElementsAre("o1", "o3"));

    // The list without the sold medals comes before the result, and the selection must end up
    // empty in the model as well as on the label.
    server.push<pb::DseMedalList>(R"(medal { list { id: "o2" medalid: 50101 level: 2 point: 2000 remouldlevel: 1 } })");
    server.push<pb::DseDecomposeMedal>("res: 0");
    settle();
    EXPECT_EQ(prompts.lastToast(), "出售成功");
    EXPECT_EQ(textOf("txt_picked"), "已选择 0");
    EXPECT_EQ(MedalData::get().getListLen(MedalData::SelectList::Decompose), 0);
}

TEST_F(MedalDetailTest, TheRemouldShowsTheValueBeforeAndAfterAndWaitsForTheMeritPoints) {
    open(route::MedalInfo{"o2", route::MedalInfo::Tab::Remould});
    settle();
    EXPECT_EQ(changeOf("remould_level", "txt_from"), "1/10");
    EXPECT_EQ(changeOf("remould_level", "txt_to"), "→ 2");
    // The expected texts come from the rules themselves, for the present remould level 1 and the
    // next level 2, so the test does not depend on the table's figures.
    const std::string before = "+" + MedalRules::getRemouldValueString(50101, 1);
    const std::string after = "+" + MedalRules::getRemouldValueString(50101, 2);
    EXPECT_EQ(changeOf("remould_bonus", "txt_from"), before);
    EXPECT_EQ(changeOf("remould_bonus", "txt_to"), "→ " + after);
    tap("btn_remould");
    EXPECT_EQ(prompts.lastToast(), "功勋点不足");
    EXPECT_TRUE(server.sent<pb::DceRemouldMedal>().empty());

    // Written straight to the model while the screen is open; the next tap must read the new
    // balance.
    PlayerData::get().medalremouldpoint = 200;
    tap("btn_remould");
    EXPECT_EQ(server.lastSent<pb::DceRemouldMedal>().id(), "o2");
    server.push<pb::DseUpdateMedal>(R"(medal { id: "o2" medalid: 50101 level: 2 point: 2000 remouldlevel: 2 })");
    server.push<pb::DseRemouldMedal>("res: 0");
    settle();
    EXPECT_EQ(prompts.lastToast(), "改造成功");
    EXPECT_EQ(changeOf("remould_level", "txt_from"), "2/10");
    // The former target value has become the present one, which shows that the row was rebuilt
    // from the updated medal.
    EXPECT_EQ(changeOf("remould_bonus", "txt_from"), after);
}

TEST_F(MedalDetailTest, TheBagOpenedForASlotPutsTheChosenMedalThereAndItsDetailTakesItOff) {
    TankInfo::get().init();
    FormationData::get().init();
    BattleTankListData::get().init();
    // Puts one ship, t1, in the line with two medal slots, of which only the second varies; "0"
    // stands for an empty slot.
    const auto line = [this](const char* second) {
        server.push<pb::DseBattleTankList>(
            fmt::format("battletanklist {{ tankid: 't1' medallist: ['0', '{}'] }}", second));
    };
    line("0");
    open(route::MedalBag{.socket = route::MedalBag::Socket{.position = 0, .slot = 1}});
    settle();
    tap("btn_wear");  // the newest first: the locked blue one
    // Comparing the printed message covers all its fields at once: an extra one would fail, and
    // position 0 has to be set explicitly to be printed at all.
    EXPECT_EQ(server.lastSent<pb::DceEquipMedal>().DebugString(), "medalid: \"l1\"\ntankpos: 0\nmedalpos: 1\n");
    server.push<pb::DseEquipMedal>("res: 5 medalid: 'l1'");
    settle();
    EXPECT_EQ(prompts.lastToast(), "已有相同类型勋章");
    // A refusal leaves the bag open, so that another medal can be tried; only the success further
    // down closes it.
    EXPECT_NE(ViewStack::get().getLogicLvByName("MedalBagViewLogic").logic, nullptr);

    tap("btn_wear");
    line("l1");
    server.push<pb::DseEquipMedal>("res: 0 medalid: 'l1'");
    settle();
    EXPECT_EQ(ViewStack::get().getLogicLvByName("MedalBagViewLogic").logic, nullptr);

    open(route::MedalInfo{"l1"});
    settle();
    EXPECT_NE(textOf("txt_place"), "未装备");
    // Another medal for its slot: the bag offers those that no ship wears.
    tap("btn_change");
    settle();
    tap("btn_wear");
    // The locked l1 is worn now and drops out of the offer, so the newest medal left is o3.
    EXPECT_EQ(server.lastSent<pb::DceEquipMedal>().DebugString(), "medalid: \"o3\"\ntankpos: 0\nmedalpos: 1\n");
    server.push<pb::DseEquipMedal>("res: 3 medalid: 'o3'");
    settle();
    EXPECT_EQ(prompts.lastToast(), "不可装备");
    // The refused change left the bag on top; closing it returns to the detail of l1.
    tap("btn_close");
    settle();
    tap("btn_unequip");
    // Here pos is the ship's position, 0, and not the slot, which is 1.
    EXPECT_EQ(server.lastSent<pb::DceUnEquipMedal>().DebugString(), "medalid: \"l1\"\npos: 0\n");
    line("0");
    server.push<pb::DseUnEquipMedal>("res: 0 medalid: 'l1' pos: 0");
    settle();
    EXPECT_EQ(textOf("txt_place"), "未装备");
    EXPECT_FALSE(findShown("btn_unequip"));
}

TEST_F(MedalDetailTest, TheReductionAsksWithWhatComesBackAndTheDetailPagesThroughTheTab) {
    open(route::MedalBag{});
    settle();
    EXPECT_EQ(textOf("txt_slots"), "勋章槽位：0（40级开启第1个）");
    tap("btn_info");  // the newest first: the locked blue one
    settle();
    EXPECT_EQ(textOf("txt_name"), "二等神炮勋章");
    tap("btn_next");
    settle();
    EXPECT_EQ(textOf("txt_name"), "特等神炮勋章");
    // The chosen tab survives paging: the reduce rows are read for o2 below without tapping it
    // again.
    tap("tab_reduce");
    settle();
    tap("btn_reduce");
    EXPECT_EQ(prompts.lastToast(), "该勋章尚未升级或改造，无需还原");  // o3 is new
    tap("btn_next");
    settle();
    EXPECT_EQ(changeOf("reduce_level", "txt_to"), "→ 1");
    // Reducing o2 returns what it gathered beyond a new medal of its kind: 2000 - 800 = 1200.
    EXPECT_EQ(textOf("txt_returns"), "经验 1200");
    tap("btn_reduce");
    settle();
    tap("btn_ok");
    settle();
    EXPECT_EQ(server.lastSent<pb::DceReductionMedal>().medalid(), "o2");
    // One request in all, so the refused attempt on o3 sent nothing.
    EXPECT_EQ(server.sent<pb::DceReductionMedal>().size(), 1u);
}

}  // namespace
}  // namespace zorvy
