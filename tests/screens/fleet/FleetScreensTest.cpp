#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "components/Install.h"
#include "components/popups/FightingCapacityNode.h"
#include "core/GuideType.h"
#include "core/Prompts.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/FormationData.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/fleet/TankInfo.h"
#include "model/fleet/TeamViewManager.h"
#include "model/gear/CaptainData.h"
#include "model/gear/CrewData.h"
#include "model/gear/MedalData.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "routes/BagRoutes.h"
#include "routes/CaptainRoutes.h"
#include "routes/CrewRoutes.h"
#include "routes/FleetRoutes.h"
#include "routes/GearRoutes.h"
#include "routes/Router.h"
#include "screens/fleet/Install.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {
namespace {

using testing::Contains;
using Texts = std::vector<std::string>;

class FleetScreensTest : public ScreenTest {
protected:
    FleetScreensTest() {
        installComponents();
        installFleet();
        TankInfo::get().init();
        BattleTankListData::get().init();
        FormationData::get().init();
        ScoutPlayerData::get().init();
        PlayerData::get().level = 2;
        server.push<pb::DseTankList>(R"(tanklist { id: "first" tankid: 42200 level: 1 }
                                        tanklist { id: "spare" tankid: 12100 level: 1 })");
        server.push<pb::DseBattleTankList>(R"(battletanklist { tankid: "first" } battletanklist { tankid: "0" })");
    }

    /// A veteran's line-up: every control of it shows, as in a game with the crews and commanders.
    void veteransLineUp() {
        PlayerData::get().level = 80;
        Router::get().add<route::CrewTank>([] {});
        Router::get().add<route::CaptainOverview>([] {});
        CaptainData::get().init();
        CrewData::get().init();
        server.push<pb::DseCaptainList>(R"(nsignal: 0 captainlist { id: "k1" captainid: 42100 level: 50 })");
        server.push<pb::DseCrewList>(
            R"(crewlist { id: "c1" crewid: 5101 level: 1 } crewlist { id: "c2" crewid: 3101 level: 1 }
                                        crewlist { id: "c3" crewid: 3102 level: 1 })");
        server.push<pb::DseBattleTankList>(R"(battletanklist { tankid: "first" }
            battletanklist { tankid: "spare" captionid: "k1" crewlist: ["c1", "c2", "c3"] })");
    }

    /// Taps where the tutorial was last told that this step points.
    void follow(int step) {
        settle();
        ASSERT_FALSE(offers.empty());
        ASSERT_THAT(offers.back().keys, Contains(step));
        const auto& places = locations.back().locations;
        const event::GuideTarget control = std::ranges::find(places, step, &event::GuideLocation::type)->pos;
        ASSERT_TRUE(control) << "step " << step;
        const std::size_t exitsBefore = exits.size();
        Input::get().tap(control->getWorldBox().center());
        EXPECT_EQ(exits.size(), exitsBefore + 1) << "step " << step;
    }

    Heard<event::Guide_Wanna> offers;
    Heard<event::Guide_Set_Location> locations;
    Heard<event::Guide_Exit> exits;
};

TEST_F(FleetScreensTest, LeadsTheTutorialFromPageToPageAndPastARefusal) {
    postEvent(event::TeamView_OpenView{});
    follow(GuideType::TeamView_Tank_2);
    follow(GuideType::TanListView_ChangeBtn);
    EXPECT_EQ(server.lastSent<pb::DceSetBattleTank>().tankid(), "spare");
    EXPECT_EQ(server.lastSent<pb::DceSetBattleTank>().pos(), 1);
    server.push<pb::DseSetBattleTank>(R"(res: 0 tankid: "spare" pos: 1)");

    follow(GuideType::TeamView_Detail);
    follow(GuideType::TeamView_Detail_Upgrade);
    follow(GuideType::TankView_Upgrade);
    EXPECT_TRUE(server.sent<pb::DceUpgradeTank>().empty()) << "there is no gold";
    settle();
    offers.clear();
    tap("取消");
    settle();
    follow(GuideType::ViewCtrl_CloseView_3);
}

TEST_F(FleetScreensTest, ShowsAScoutedFleetWithoutTheMeansToChangeIt) {
    postEvent(event::TeamView_OpenView{.playerID = "100000000007", .rankType = 1});
    EXPECT_EQ(server.lastSent<pb::DceScoutPlayer>().type(), 1);
    server.push<pb::DseScoutPlayer>(R"(tanklist { id: "unknown" tankid: 7 }
        tanklist { id: "theirs" tankid: 40204 level: 66 maxhp: 98765
                   partslist { list { id: "armour" partsid: 3504 upgradelevel: 31 } }
                   medallist { list { id: "medal" medalid: 50101 level: 3 } } })");
    settle();
    screenshot("scouted");
    EXPECT_TRUE(shows("98765"));
    EXPECT_EQ(findShown("part_3")->child<Label>("txt_note").getString(), "Lv.31");
    EXPECT_FALSE(findShown("btn_change"));
    EXPECT_TRUE(offers.empty());

    tap("btn_ship");
    settle();
    EXPECT_TRUE(shows("战舰详情"));
    EXPECT_FALSE(findShown("btn_upgrade"));
    postEvent(event::TeamView_CloseView{});
    advance(2 * kAnimationTime);
    EXPECT_FALSE(TeamViewManager::get().isScouting());
}

TEST_F(FleetScreensTest, AWornMedalOpensItsOwnDetailAndAScoutedOneTheTemplates) {
    Opened<route::MedalInfo> own;
    Opened<route::MedalDetail> templates;
    MedalData::get().init();
    PlayerData::get().level = 80;
    server.push<pb::DseMedalList>(R"(medal { list { id: "worn" medalid: 50101 level: 3 }
                                           list { id: "also" medalid: 50102 level: 1 }
                                           list { id: "spare" medalid: 50101 level: 1 } })");
    server.push<pb::DseBattleTankList>(R"(battletanklist { tankid: "first" medallist: "worn" medallist: "also" })");
    postEvent(event::TeamView_OpenView{});
    settle();
    tap("medal_2");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].medalSid, "also");
    EXPECT_EQ(MedalData::get()._medalDetailData, (std::vector<std::string>{"worn", "also"}));
    EXPECT_TRUE(templates.empty());
    postEvent(event::TeamView_CloseView{});
    advance(2 * kAnimationTime);

    postEvent(event::TeamView_OpenView{.playerID = "100000000007", .rankType = 1});
    server.push<pb::DseScoutPlayer>(R"(tanklist { id: "theirs" tankid: 40204 level: 66
                   medallist { list { id: "medal" medalid: 50101 level: 3 remouldlevel: 2 } } })");
    settle();
    tap("medal_1");
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0].medalid, 50101);
    EXPECT_EQ(templates[0].remouldLevel, 2);
    EXPECT_EQ(own.size(), 1u);
}

TEST_F(FleetScreensTest, AShipsPageClosesWhenTheShipIsLost) {
    open(route::TankSkill{.sid = "spare", .slot = 99});
    settle();
    ASSERT_TRUE(shows("战舰技能"));
    server.push<pb::DseDelTank>(R"(deltanklist: "spare")");
    settle();
    EXPECT_FALSE(shows("战舰技能"));
}

TEST_F(FleetScreensTest, ASkillReplyThatNamesNoSkillIsAboutTheOneSpentOn) {
    FakePrompts& prompts = FakePrompts::install();
    BagData::get().init();
    server.push<pb::DsePropList>("proplist { id: 1006 count: 9999 }");
    open(route::TankSkill{.sid = "spare", .slot = 1});
    settle();
    tap("btn_upgrade");
    ASSERT_EQ(server.sent<pb::DceUpgradeSkill>().size(), 1u);
    // The ship record has not moved on: the manuals went into proficiency.
    server.push<pb::DseUpgradeSkill>("res: 0");
    EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{"技能熟练度提升"});
    server.push<pb::DseUpgradeSkill>("skillid: 1 res: 0");
    EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{"技能升级成功"});
}

TEST_F(FleetScreensTest, AReplyAboutAnotherShipTellsNothingOnTheShipsTrainingOrSkills) {
    FakePrompts& prompts = FakePrompts::install();
    BagData::get().init();
    server.push<pb::DsePropList>("proplist { id: 1006 count: 9999 } proplist { id: 1007 count: 9999 }");

    open(route::TankTrain{.sid = "spare"});
    settle();
    tap("btn_start");
    ASSERT_EQ(server.sent<pb::DceTrain>().size(), 1u);
    server.push<pb::DseTrain>(R"(tankid: "first" type: 1 res: 0)");
    server.push<pb::DseTrain>(R"(tankid: "first" type: 1 res: 3)");
    EXPECT_EQ(prompts.takeToasts(), Texts{});
    server.push<pb::DseTrain>(R"(tankid: "spare" type: 1 res: 3)");
    server.push<pb::DseTrain>(R"(tankid: "spare" type: 1 res: 0)");
    EXPECT_EQ(prompts.takeToasts(), (Texts{"训练材料不足", "训练完成"}));
    pressBack();
    settle();

    open(route::TankSkill{.sid = "spare", .slot = 1});
    settle();
    tap("btn_upgrade");
    ASSERT_EQ(server.sent<pb::DceUpgradeSkill>().size(), 1u);
    server.push<pb::DseUpgradeSkill>(R"(tankid: "first" skillid: 1 res: 0)");
    server.push<pb::DseUpgradeSkill>(R"(tankid: "first" res: 2)");
    EXPECT_EQ(prompts.takeToasts(), Texts{});
    server.push<pb::DseUpgradeSkill>(R"(tankid: "spare" res: 0)");
    EXPECT_EQ(prompts.takeToasts(), Texts{"技能熟练度提升"});
}

TEST_F(FleetScreensTest, TheOneKeySaleTellsOfTheReturnsOnlyWhenTheServerHasDismantled) {
    FakePrompts& prompts = FakePrompts::install();
    open(route::TankOneKeySale{});
    settle();
    TankInfo::get()._N_SellTank = {.gold = 300};
    struct Case {
        const char* reply;
        std::vector<std::string> toasts;
        bool payDialog;
    };
    for (const auto& [reply, toasts, payDialog] :
         {Case{"res: 1", {"上阵的不能被拆解"}, false}, Case{"res: 2", {"2"}, false}, Case{"res: -1", {"-1"}, false},
          Case{"res: 3", {}, true}}) {
        server.push<pb::DseReduceTank>(fmt::format("type: 0 {}", reply));
        EXPECT_EQ(prompts.takeToasts(), toasts) << reply;
        EXPECT_EQ(!prompts.dialogs.empty(), payDialog) << reply;
        prompts.dialogs.clear();
    }
    server.push<pb::DseReduceTank>("type: 0 res: 0");
    EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{"获得:300金币"});

    // A reply that does not name its option is about the dismantling asked for.
    TankInfo::get()._N_ReduceTank = {.gold = 500};
    TankInfo::get().reqReduceTank(ReduceGrade::Paid, {});
    server.push<pb::DseReduceTank>("res: 0");
    EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{"获得:500金币"});
}

/// Every node of that name shown on the layer, in window coordinates, at least as opaque as `faintest` of 255.
std::vector<Rect> shownOn(LAYER_TYPE layer, std::string_view name, float faintest = 0) {
    std::vector<Rect> found;
    const std::function<void(Node&, float)> visit = [&](Node& node, float opacity) {
        if (!node.isVisible()) return;
        opacity *= static_cast<float>(node.getOpacity()) / 255;
        if (node.getName() == name && opacity >= faintest) found.push_back(node.getWorldBox());
        for (const Ref<Node>& child : node.getChildren()) visit(*child, opacity);
    };
    visit(SceneHelper::get().getLayer(layer), 255);
    return found;
}

// The line-up leaves little room between its controls and headings: the power panel and the toasts of the same moment
// (the word that a ship is in the battle line, the tips of what gear put on changed) share it, whichever comes first,
// through every step of their comings and goings.
// The stage beside the ship's sheet narrows with the window: the ship's target gives way to the arrows, and keeps its
// size where there is room.
TEST_F(FleetScreensTest, TheArrowsOfTheLineUpKeepOffTheShipAtEveryWidth) {
    for (const float width : {960.f, 1136.f, 1386.f}) {
        Director::get().setWinSize({width, 640});
        postEvent(event::TeamView_OpenView{});
        settle();
        ASSERT_TRUE(findShown("btn_ship") && findShown("btn_previous") && findShown("btn_next")) << width;
        const Rect ship = findShown("btn_ship")->getWorldBox();
        EXPECT_TRUE(coversNone(ship, {findShown("btn_previous")->getWorldBox(), findShown("btn_next")->getWorldBox()}))
            << width;
        if (width > 960) EXPECT_EQ(ship.width, 440) << width;
        postEvent(event::TeamView_CloseView{});
        settle();
    }
}

// On a narrow window the line-up's right column is figures, buttons and medal slots, and its left the ship, the panel
// and the crews: the toasts stand off the figures that they tell of, over the sky at most, and the panel leaves them
// that place, with a gap between them.
TEST_F(FleetScreensTest, ThePowerPanelAndTheToastsOfTheLineUpKeepOffEachOtherAndOffItsLinesWhicheverComesFirst) {
    const Texts medalTips{"穿甲攻击 +1060", "穿甲防御 +424", "爆破防御 +424",
                          "生命 +4240",     "速度 +4",       "暴击伤害 +2.5%"};
    const Texts partTips{"爆破攻击 +318", "爆破防御 +57", "穿甲防御 +57", "生命值 +206"};
    const struct {
        const char* moment;
        bool toastsFirst;
        const Texts* tips;
    } cases[] = {{"sent into battle", false, nullptr},
                 {"sent into battle", true, nullptr},
                 {"medals put on", false, &medalTips},
                 {"parts put on", false, &partTips},
                 {"parts put on", true, &partTips}};
    veteransLineUp();
    for (const float width : {960.f, 1136.f, 1386.f}) {
        Director::get().setWinSize({width, 640});
        PlayerData::get().power = 300000;
        postEvent(event::TeamView_OpenView{});
        settle();
        FightingCapacityNode& panel = openScreen<FightingCapacityNode>();
        std::int64_t power = 300000;
        for (const auto& [moment, toastsFirst, burst] : cases) {
            const Texts* tips = burst;
            const std::string name = fmt::format("{} at {}{}", moment, width, toastsFirst ? ", toasts first" : "");
            const auto toasts = [&] {
                if (!tips) return server.push<pb::DseSetBattleTank>(R"(res: 0 tankid: "spare" pos: 1)");
                for (const std::string& tip : *tips) showTips(tip);
            };
            if (toastsFirst) toasts();
            power += tips ? 2342 : -15151;
            server.push<pb::DseUserData>(fmt::format("power: {}", power));
            if (!toastsFirst) toasts();
            bool bothShown = false;
            for (int step = 0; step < 40; ++step) {
                const std::vector<Rect> panels = shownOn(TIPS_LYAER_II, "Image_1");
                const std::vector<Rect> strips = shownOn(TIPS_LYAER, "word_bg");
                // While it pops back from a smaller size, the room that it takes is that of its size at rest, with a
                // gap that shows them as two things.
                // A toast that has just come up faint looks again for its place at the toasts' next look.
                if (!panels.empty()) {
                    const Rect room = panel.restingBox();
                    const std::vector<Rect> seen = shownOn(TIPS_LYAER, "word_bg", 64);
                    EXPECT_TRUE(coversNone({room.x - 7, room.y - 7, room.width + 14, room.height + 14}, seen))
                        << name << ", step " << step;
                }
                // A toast comes up transparent, and looks again for its place in the next frame, as the line-up has
                // changed for the ship sent into battle since the panel found its place.
                const std::vector<Rect> lines = step == 0 ? std::vector<Rect>{} : shownTexts(TIPS_LYAER);
                for (const Rect& strip : strips) {
                    EXPECT_TRUE(coversNone(strip, lines))
                        << name << ", step " << step << ": a toast at " << strip.center().x << "," << strip.center().y;
                }
                bothShown = bothShown || (!panels.empty() && !strips.empty());
                if (step == 3)
                    screenshot(fmt::format("line_up_overlays_{}_{}_{}", width, tips ? tips->size() : 1,
                                           toastsFirst ? "toasts_first" : "panel_first"));
                advance(0.1);
            }
            EXPECT_TRUE(bothShown) << name;
            advance(5);
        }
        panel.closeView();
        postEvent(event::TeamView_CloseView{});
        settle();
    }
}

// The reply that sends a ship from the ship list into the line-up closes the list, changes the power and brings the
// word of it: the panel, placed over the list, finds the line-up beneath it and the toast in its one clear row. It
// stands neither over the line-up's controls nor over the toast, and shows once the toast has made room.
TEST_F(FleetScreensTest, ThePowerPanelFindsItsPlaceOnTheLineUpThatAClosingListUncovers) {
    veteransLineUp();
    PlayerData::get().power = 300000;
    postEvent(event::TeamView_OpenView{});
    settle();
    FightingCapacityNode& panel = openScreen<FightingCapacityNode>();
    tap("btn_change");
    settle();
    ASSERT_TRUE(shows("选择战舰"));
    server.push<pb::DseUserData>("power: 284849");
    server.push<pb::DseSetBattleTank>(R"(res: 0 tankid: "spare" pos: 1)");
    bool shown = false;
    for (int step = 0; step < 20; ++step) {
        advance(0.05);
        const std::vector<Rect> panels = shownOn(TIPS_LYAER_II, "Image_1");
        if (panels.empty()) continue;
        shown = true;
        const Rect full = panel.restingBox();
        EXPECT_TRUE(coversNone(full, shownOn(TIPS_LYAER, "word_bg"))) << "step " << step;
        EXPECT_TRUE(coversNone(full, controlsAndHeadings(TIPS_LYAER_II))) << "step " << step;
    }
    EXPECT_FALSE(shows("选择战舰"));
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zorvy
