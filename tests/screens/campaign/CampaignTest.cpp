/*
 * Drives the campaign chart, stage lists, sweeps, chests, star ranking and level-up notice through
 * a fake server, and checks what the player then sees and what the client sends. Each test follows
 * the same path: set progress and player fields, open a route or screen, push server messages or
 * post events, let the screen settle, then look at widgets, recorders or sent requests. The
 * fixture reaches PveData and PlayerData through get(), so tests write their fields directly to
 * reach a state without playing to it. Order matters: progress has to be pushed before a screen
 * that reads it is opened, and a recorder has to exist before the action it records.
 */
#include <set>

#include "components/Install.h"
#include "components/effects/EffectView.h"
#include "core/events/BattleEvents.h"
#include "core/events/CampaignEvents.h"
#include "core/events/PlayerEvents.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/timeline/Timeline.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "model/modes/OneKeySweep.h"
#include "model/modes/PveData.h"
#include "model/modes/TankFragmentSeekManager.h"
#include "model/player/PlayerData.h"
#include "model/tutorial/GuideManager.h"
#include "protocol/battle.pb.h"
#include "protocol/ranking.pb.h"
#include "protocol/system.pb.h"
#include "routes/CampaignRoutes.h"
#include "routes/PlayerRoutes.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"
#include "screens/campaign/Campaign_Hard_ViewLogic.h"
#include "screens/campaign/Campaign_Normal_ViewLogic.h"
#include "screens/campaign/Install.h"
#include "tables/CampaignTables.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

using Page = route::Campaign::Page;

class CampaignTest : public ScreenTest {
protected:
    // Components and campaign screens are installed before the model is initialised and before any
    // test opens a route. Level 40, VIP 10 and 100 oil are a starting point well above the gates
    // tested here, such as elite stages at level 17; a test about a gate lowers the field itself.
    CampaignTest() {
        installComponents();
        installCampaign();
        pve.init();
        player.level = 40;
        player.viplevel = 10;
        player.oil = 100;
    }

    /// With three stars on the first `elites` elite stages.
    void progress(int lastStage, int elites = 0) {
        // The last stage goes first, then the elite list. The second message is pushed even with
        // no elites, as a bare "type: 2"; with elites = 2 it carries two stage entries of three
        // stars each.
        server.push<pb::DseLastStageID>(fmt::format("laststageid: {}", lastStage));
        std::string list = "type: 2";
        for (int i = 1; i <= elites; ++i) list += fmt::format(" stage {{ stageID: {} star: 3 }}", eliteStageId(i));
        server.push<pb::DseStageList>(list);
    }
    // May be called again while a map is open, as the jump test does, to route to another page.
    void openMap(Page page = Page::Normal) {
        open(route::Campaign{page});
        settle();
    }
    // Compares by the area's displayed name, so two areas with the same name in the table could
    // not be told apart.
    bool showsArea(int area) const { return textOf("txt_area") == AreaDataTemplate::nearest(area).name; }

    PveData& pve = PveData::get();
    PlayerData& player = PlayerData::get();
};

TEST_F(CampaignTest, EveryAreaHasItsChart) {
    // The last stage of the table stands as the player's progress, so that the chart opens on the
    // highest area and the loop can page down through all of them.
    progress(StageDataTemplate::all().back().id);
    openMap();
    for (int area = pve._areaIdMax; area >= pve._areaIdMin; --area) {
        EXPECT_TRUE(showsArea(area)) << area;
        screenshot(fmt::format("area_{}", area));
        // The lowest area has no left button, so the tap is left out on the last pass; the check
        // after the loop relies on that.
        if (area > pve._areaIdMin) tap("btn_left");
    }
    EXPECT_FALSE(findShown("btn_left"));
    open(route::CampaignWorld{});
    settle();
    screenshot("world");
    EXPECT_TRUE(findShown("area120"));
}

TEST_F(CampaignTest, EachTabKeepsItsAreaAndTheEliteTabStopsBeforeALockedOne) {
    // Normal progress lies in area 12 while the eight elite stages reach only area 11, which is
    // what lets the test tell the two tabs' areas apart.
    progress(120903, 8);
    player.level = 16;
    openMap();
    tap("cb_jy");
    EXPECT_TRUE(shows("精英关卡17级开启"));
    // A refused tab must leave the current type alone, or later requests and pages would work on
    // elite stages that the player cannot enter.
    EXPECT_EQ(pve._curType, StageKind::Normal);

    advance(3);
    player.level = 17;
    tap("cb_jy");
    EXPECT_TRUE(showsArea(11));
    // The elite tab stays on area 11 because the next one is locked, and going back to the normal
    // tab finds area 12 again, not the area that the elite tab showed.
    tap("btn_right");
    EXPECT_TRUE(shows("完成普通关卡后开启!"));
    tap("cb_pt");
    EXPECT_TRUE(showsArea(12));
}

TEST_F(CampaignTest, AReachableCampaignIsNamedInYellowOnAShadowAndAClosedOneInPlainWhiteOnEitherTab) {
    progress(100409, 1);
    // The label must be on show: the result of findShown is dereferenced without a check, and the
    // reference cast throws if the node is not a Label.
    const auto nameOf = [this](int place) -> const Label& {
        return dynamic_cast<const Label&>(*findShown(fmt::format("Text_{}", place)));
    };
    // Closed names are checked for a zero shadow offset as well as for white, so a shadow left
    // over from the other tab fails. The tab and place are streamed out, giving for example "elite
    // 3" on failure.
    const auto expectReachable = [&](int place, bool reachable, std::string_view tab) {
        const Label& name = nameOf(place);
        EXPECT_EQ(name.getColor(), (reachable ? Color{255, 247, 8} : palette::white)) << tab << place;
        const TextEffects& effects = name.getEffects();
        EXPECT_EQ(effects.shadowOffset, (reachable ? Vec2{2, -2} : Vec2{})) << tab << place;
        if (reachable) EXPECT_EQ(effects.shadowColor, (Color{0, 0, 0, 150})) << tab << place;
    };
    openMap();
    for (int place = 1; place <= 4; ++place) expectReachable(place, true, "normal ");
    tap("cb_jy");
    // One elite stage has three stars, so places 1 and 2 are reachable and 3 and 4 are closed,
    // though all four were yellow on the normal tab a moment before.
    for (int place = 1; place <= 4; ++place) expectReachable(place, place <= 2, "elite ");
    screenshot("area_elite");
}

TEST_F(CampaignTest, FinishingAnAreaTurnsThePage) {
    progress(100409);
    openMap();
    // The finished stage is 100410, the one after the progress of 100409. It is recorded as the
    // last battle before its stars arrive, and the page turns from there to area 11 on the exit
    // event.
    pve._lastBattleStageID = 100410;
    server.push<pb::DseStageData>("type: 1 stage { stageID: 100410 star: 3 }");
    postEvent(event::Battle_CompletelyExit{});
    EXPECT_TRUE(showsArea(11));
}

// The news of a victory comes while the battle covers the chart; the route waits for the battle to end, and is then
// drawn on to the campaign that the victory opened.
TEST_F(CampaignTest, AVictoryThatOpensACampaignDrawsTheRouteOnOnceTheBattleHasGone) {
    progress(110612);
    openMap();
    ASSERT_TRUE(showsArea(11));
    // The route is an animation on the parent of Panel_level, and its frame tells how far the line
    // is drawn: 61 before the victory, 122 once the next campaign is reached.
    Timeline& route = Timeline::of(*findShown("Panel_level")->getParent());
    EXPECT_EQ(route.getCurrentFrame(), 61);

    pve._lastBattleStageID = 110613;
    // The fight has to be started before the victory is pushed, because the test needs the news to
    // arrive while a battle is under way. The frame then still reads 61 after settling.
    pve.reqBattleStart(110613, StageKind::Normal);
    server.push<pb::DseStageData>("type: 1 stage { stageID: 110613 star: 3 }");
    server.push<pb::DseLastStageID>("laststageid: 110613");
    settle();
    EXPECT_EQ(route.getCurrentFrame(), 61);

    postEvent(event::Battle_CompletelyExit{});
    // The stages of the next campaign, asked for ahead, redraw the chart while the route is being drawn.
    server.push<pb::DseStageList>("type: 1 campaignID: 7");
    // A short step catches the drawing half way, with the frame between 61 and 122. A redraw that
    // jumped to the end or reset the route would fail here, though the final frame alone might
    // look right.
    advance(.3);
    EXPECT_TRUE(route.isPlaying());
    EXPECT_GT(route.getCurrentFrame(), 61);
    advance(3);
    EXPECT_EQ(route.getCurrentFrame(), 122);
}

TEST_F(CampaignTest, AJumpHoldsItsAreaUntilThePlayerTurnsThePage) {
    progress(173005, 28);
    openMap();
    // The sought stage is set before the map is opened again, since the jump is made on opening.
    // Normal progress and 28 elite stages keep area 13 open, so the player can page away from area
    // 12.
    TankFragmentSeekManager::get().setSeekState(TankFragmentSeekManager::SeekType::EliteStage, 100010);
    openMap(Page::Elite);
    EXPECT_TRUE(showsArea(12));
    EXPECT_TRUE(findShown("arrowSp"));
    tap("btn_right");
    EXPECT_TRUE(showsArea(13));
    EXPECT_FALSE(findShown("arrowSp"));
    // Paged back, the arrow still points at the sought stage, on the elite tab only.
    tap("btn_left");
    EXPECT_TRUE(showsArea(12));
    EXPECT_TRUE(findShown("arrowSp"));
    tap("cb_pt");
    EXPECT_FALSE(findShown("arrowSp"));
}

TEST_F(CampaignTest, TheStageListFollowsTheNextStageIntoANewAreaAndStaysThere) {
    progress(100409);
    openMap(Page::NormalList);
    server.push<pb::DseStageList>("type: 1 campaignID: 4");
    server.push<pb::DseStageData>("type: 1 stage { stageID: 100410 star: 3 }");
    // The last battle moves on to 110501, in the next campaign, with the flag for fighting the
    // next stage set, before that stage's result is pushed. The list of campaign 5 comes last and
    // must not send the page back to campaign 4.
    pve._lastBattleStageID = 110501;
    pve._bFightNextStage = true;
    server.push<pb::DseStageData>("type: 1 stage { stageID: 110501 star: 3 }");
    server.push<pb::DseStageList>("type: 1 campaignID: 5");
    settle();
    EXPECT_EQ(textOf("text_campaign_name1"), CampaignDataTemplate::nearest(5).name);
}

// On an open stage the sweep button is greyed until the stage can be swept, and greyed it still answers; on a locked
// stage it takes no touch and is drawn bright.
TEST_F(CampaignTest, TheSweepButtonIsGreyOnAnOpenStageThatCannotSweepAndBrightOnALockedOne) {
    progress(100102);
    openMap(Page::NormalList);
    server.push<pb::DseStageList>(
        "type: 1 campaignID: 1 stage { stageID: 100101 star: 3 } stage { stageID: 100102 star: 3 }");
    settle();
    struct Case {
        std::string_view stage;
        bool enabled;
        bool bright;
    };
    // Progress up to 100102 gives one case of each sort: a stage with three stars that can be
    // swept, the open stage after it without a result, and a locked one. Enabled and bright are
    // checked apart because the last two cases have them the opposite way round.
    for (const Case& c :
         {Case{"富山湾战役Ⅱ", true, true}, Case{"富山湾之战", true, false}, Case{"七尾战役Ⅰ", false, true}}) {
        auto* sweep = inRow<Button>(c.stage, "btn_saodang");
        ASSERT_TRUE(sweep) << c.stage;
        EXPECT_EQ(sweep->isEnabled(), c.enabled) << c.stage;
        EXPECT_EQ(sweep->isBright(), c.bright) << c.stage;
    }
    screenshot("campaign_stage_cards");
}

TEST_F(CampaignTest, TheStripScrollsFromAFightButtonOnlyWhileTheTutorialPointsThere) {
    progress(100102);
    openMap(Page::NormalList);
    server.push<pb::DseStageList>("type: 1 campaignID: 1 stage { stageID: 100101 star: 3 }");
    settle();
    auto& strip = dynamic_cast<ScrollView&>(*findShown("panel_list"));
    // The drag is tried without a tutorial step, with the step that points at the fight button,
    // and without one again, so a strip that stayed draggable after the step would be caught.
    for (const int key : {0, static_cast<int>(GuideType::CampaignNormalView_BattleBtn_2), 0}) {
        SCOPED_TRACE(key);
        GuideManager::get().DceGuideStep(key);
        server.push<pb::DseGuide>();
        settle();
        const Vec2 from = inRow("富山湾战役Ⅱ", "btn_zhengfu")->getWorldBox().center();
        const float before = strip.getContentOffset().x;
        // The drag goes towards the side where the strip has room. Below the maximum offset the
        // finger moves right by 40, 80, 120 and 160; at the maximum it moves left, as otherwise a
        // strip at its end would look as if it refused the drag.
        const float towardsRoom = before < strip.getMaxOffset().x ? 40.f : -40.f;
        Input::get().touchBegan(from);
        for (int step = 1; step <= 4; ++step) Input::get().touchMoved(from + Vec2{towardsRoom * step, 0});
        EXPECT_EQ(strip.getContentOffset().x != before, key != 0);
        // Cancelled, not released, so that no release lands on the fight button before the next
        // pass.
        Input::get().touchCancelled();
        settle();
    }
}

TEST_F(CampaignTest, OneKeySweepTakesThreeStarStagesThatTheOilPaysFor) {
    progress(110801, 2);
    OneKeySweep& sweep = OneKeySweep::get();
    const std::vector<OneKeySweep::Stage> stages{
        {StageKind::Elite, 100001, 2}, {StageKind::Elite, 100002, 3}, {StageKind::Elite, 100003, 3}};
    // Only the first two elite stages were given three stars by progress(), so the third one sent
    // alone is refused with the message about stars.
    EXPECT_FALSE(sweep.OnAutoSweep({stages[2]}));
    EXPECT_TRUE(shows("关卡获得3星评价开启扫荡"));
    player.oil = 49;
    EXPECT_FALSE(sweep.OnAutoSweep(stages));
    // The third stage is dropped from the request, which leaves two entries. Their numbers 2 and 3
    // add up to the five runs answered below, and 50 oil is just enough for them where 49 is not.
    player.oil = 50;
    EXPECT_TRUE(sweep.OnAutoSweep(stages));
    EXPECT_EQ(server.lastSent<pb::DceBattleStartBySweep>().battlelist_size(), 2);

    pb::DseBattleStartBySweep reply;
    for (int run = 0; run < 5; ++run) reply.add_battlelist()->set_type(2);
    server.push(reply);
    sweep.OnBatSweepResult(reply);
    settle();
    EXPECT_FALSE(findShown("button_ok"));
    // The confirm button is missing until this tap on the panel, so the order of the checks around
    // it matters.
    tap("Panel_6");
    EXPECT_TRUE(findShown("button_ok"));
    EXPECT_FALSE(findShown("button_again"));
    EXPECT_EQ(pve._sweeptimes, 5);
}

TEST_F(CampaignTest, AStageListShowsTheSweepsOfItsOwnKindThatTheServerDid) {
    progress(110801, 2);
    // Looks the result screen up by name at each call, so the same lambda serves for the check and
    // for the loop that closes it.
    const auto resultShown = [] { return ViewStack::get().getLogicLvByName("Campaign_Sweet_ViewLogic").logic; };
    struct Case {
        bool elite;
        const char* reply;
        bool shown;
    };
    const Case cases[] = {
        {false, "battlelist { type: 1 } battlelist { type: 1 }", true},
        {false, "battlelist { type: 2 }", false},
        // Stopped short: the runs before the limit or the oil ran out were fought all the same.
        {false, "ret: 6 battlelist { type: 1 }", true},
        {false, "ret: -1 battlelist { type: 1 }", true},
        {false, "ret: 6", false},
        {true, "battlelist { type: 2 }", true},
        {true, "ret: 8 battlelist { type: 2 }", true},
        {true, "ret: 8", false},
    };
    for (const Case& each : cases) {
        if (each.elite) {
            openScreen<Campaign_Hard_ViewLogic>();
        } else {
            openScreen<Campaign_Normal_ViewLogic>();
        }
        settle();
        server.push<pb::DseBattleStartBySweep>(each.reply);
        settle();
        EXPECT_EQ(static_cast<bool>(resultShown()), each.shown) << each.reply;
        while (BaseLogic* shown = resultShown()) shown->closeAtOnce();
        // With the results gone the stage list is on top again. Closing it keeps one case's list
        // from answering the next case's reply.
        ViewStack::get().getTopLogic()->closeView();
        settle();
    }
}

TEST_F(CampaignTest, AClaimedChestShowsWhatItHeldWhereverItsMarkIsTapped) {
    // The star data marks the first of three chests as claimed, so a tap has to preview it and
    // must not send another award request.
    progress(120903, 8);
    server.push<pb::DseStageStarData>("type: 2 stagestar { stageid: 101 award: [true, false, false] }");
    openMap(Page::Elite);
    postEvent(event::Stage_onUpdate_Star{eliteStageId(1)});
    nextFrame();
    Opened<route::RewardPreview> previews;

    // The mark stands out past the chest's edge, where only the mark can take the tap.
    const Rect chest = findShown("img_baoxiang1_1")->getWorldBox();
    const Rect mark = findShown("img_baoxiang1_3")->getWorldBox();
    ASSERT_GT(mark.right(), chest.right() + 2);
    // Aims half way between the two right edges: with the chest ending at 100 and the mark at 110
    // the tap falls at 105. The assertion above keeps this point at least one unit clear of the
    // chest.
    Input::get().tap({(mark.right() + chest.right()) / 2, mark.center().y});
    nextFrame();
    ASSERT_EQ(previews.size(), 1U);
    EXPECT_EQ(previews[0].stars, "12/4");
    EXPECT_TRUE(server.sent<pb::DceStageStarAward>().empty());
}

TEST_F(CampaignTest, TheStarRankingBelowTheEliteLevelOpensEmptyAndAsksForNothing) {
    player.level = 16;
    // The elite type is set beforehand, so the ranking would open on the elite tab if the level
    // allowed it. At level 16 it falls back to the normal button without sending a request.
    pve._curType = StageKind::Elite;
    open(route::CampaignStarRank{});
    settle();
    EXPECT_TRUE(shows("精英关卡17级开启"));
    EXPECT_TRUE(server.sent<pb::DceRankList>().empty());
    EXPECT_TRUE(dynamic_cast<Button&>(*findShown("button_normal")).isSelected());
    EXPECT_FALSE(dynamic_cast<Button&>(*findShown("button_hard")).isSelected());
    EXPECT_TRUE(shows("当前排名 0"));

    // The normal button is already selected, yet a tap on it sends the request that opening
    // withheld. Its reply has rank 0, which is shown as not ranked.
    tap("button_normal");
    EXPECT_EQ(server.lastSent<pb::DceRankList>().type(), 1);
    server.push<pb::DseRankList>(R"(type: 1 rank: 0 score: 12 data {
        list { rank: 1 name: "甲" level: 60 score: 90 power: 123456 }
        list { rank: 7 score: 40 } })");
    settle();
    screenshot("star_rank");
    EXPECT_TRUE(shows("当前排名 未上榜"));
}

TEST_F(CampaignTest, TheFirstThreePlacesOfTheStarRankingShineAndRefilledRowsFollowTheirPlaces) {
    // Several nodes may share one effect as their owner, so effects are gathered in a set by
    // address. Addresses have no stable order, hence the layout names are sorted before they are
    // compared.
    const auto shines = [this] {
        std::set<const EffectView*> effects;
        const std::function<void(Node&)> walk = [&](Node& node) {
            if (const auto* effect = dynamic_cast<const EffectView*>(node.getOwner())) effects.insert(effect);
            for (const Ref<Node>& child : node.getChildren()) walk(*child);
        };
        walk(*findShown("Panel_cc"));
        std::vector<std::string> layouts;
        for (const EffectView* effect : effects) layouts.emplace_back(effect->getCSBName());
        std::ranges::sort(layouts);
        return layouts;
    };
    using Shines = std::vector<std::string>;
    open(route::CampaignStarRank{});
    server.push<pb::DseRankList>(R"(type: 1 rank: 1 data {
        list { rank: 1 name: "甲" } list { rank: 3 name: "乙" } list { rank: 7 name: "丙" } })");
    settle();
    EXPECT_EQ(shines(), (Shines{"effect/frame_rank1", "effect/frame_rank3"}));

    // The new list has fewer rows and begins with place 5, so the row that held place 1 has to
    // lose its shine and the next one has to take the shine of place 2.
    server.push<pb::DseRankList>(R"(type: 1 rank: 0 data { list { rank: 5 name: "丁" } list { rank: 2 name: "戊" } })");
    settle();
    EXPECT_EQ(shines(), Shines{"effect/frame_rank2"});
}

TEST_F(CampaignTest, TheSweepResultFollowsItsRevealFromTheThirdRowOn) {
    struct Case {
        int runs;
        bool rewards;
        bool scrolled;
    };
    for (const Case& each : {Case{2, true, false}, Case{3, true, true}, Case{8, false, false}}) {
        std::vector<pb::DseBattleStart> runs(each.runs);
        if (each.rewards) {
            for (pb::DseBattleStart& run : runs) run.mutable_droplist()->add_droplist()->set_type(3);
        }
        route::SweepResult result;
        // The result holds pointers into the vector, so it must not grow after this loop and has
        // to live until the result screen is closed at the end of the pass.
        for (const pb::DseBattleStart& run : runs) result.runs.push_back(&run);
        open(result);
        // Waits for the whole reveal plus half a second: 1.5 seconds for two runs, 1.9 for three
        // and 3.9 for eight. The eight runs without rewards must still stand at the start.
        advance(0.2 + 0.4 * each.runs + 0.5);
        const auto& list = dynamic_cast<ScrollView&>(*findShown("Panel_cc"));
        EXPECT_FLOAT_EQ(list.getContentOffset().y, each.scrolled ? list.getMaxOffset().y : list.getMinOffset().y)
            << each.runs << " runs";
        tap("Panel_6");
        settle();
    }
}

// A campaign fight's result tells of a new level, and the chart tells of one at once only while no fight is under
// way: from the start of a run the level waits for the next result, after a sweep it is told on the chart.
TEST_F(CampaignTest, TheChartTellsOfANewLevelOnlyWhenNoFightWillTellOfIt) {
    const Opened<route::PersonLevelUp> popups;
    progress(100105);
    openMap();
    // The flag is already set on the bare chart, before the test starts a fight. The first level
    // event depends on it: it is kept in _bIsUserLevelIp and opens no popup.
    ASSERT_TRUE(pve._bIsInBattle);
    postEvent(event::UserLevelUp{40, 41});
    settle();
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(pve._bIsUserLevelIp);

    pve.reqBattleSweet(100101);
    postEvent(event::UserLevelUp{41, 42});
    settle();
    // One popup for two level events: the sweep let the second one through, and telling it also
    // cleared the level that was waiting.
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_FALSE(pve._bIsUserLevelIp);
}

}  // namespace
}  // namespace zorvy
