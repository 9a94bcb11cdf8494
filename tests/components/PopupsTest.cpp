#include <climits>

#include "components/marquee/GlobalRollTextView.h"
#include "components/popups/FightingCapacityNode.h"
#include "core/BattleStatus.h"
#include "core/ExplainId.h"
#include "core/Prompts.h"
#include "core/Scheduler.h"
#include "core/events/BattlePlaybackEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/SdkEvents.h"
#include "engine/input/Input.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/timeline/Timeline.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TableView.h"
#include "model/activity/LimitActivityData.h"
#include "protocol/func_switch.pb.h"
#include "protocol/player.pb.h"
#include "protocol/system.pb.h"
#include "routes/PlayerRoutes.h"
#include "tables/PlayerTables.h"
#include "tests/components/ComponentTest.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/SceneHelper.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {
namespace {

using PopupsTest = ComponentTest;

TEST_F(PopupsTest, PowerCountsDownAndWaitsForTheEndOfABattle) {
    player.power = 1000;
    openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 880");
    advance(.07);
    EXPECT_EQ(textOf("Text_FC"), "996");
    EXPECT_EQ(textOf("Text_FC_UP"), "-120");
    advance(1.5);
    EXPECT_EQ(textOf("Text_FC"), "880") << "the count ends on the new power, and shows it";
    EXPECT_TRUE(findShown("Text_FC"));
    advance(.3);
    EXPECT_FALSE(findShown("Text_FC"));

    BattleStatus::get().isBattle = true;
    server.push<pb::DseUserData>("power: 900");
    server.push<pb::DseUserData>("power: 123456");
    EXPECT_FALSE(findShown("Text_FC"));
    postEvent(event::Battle_End{});
    EXPECT_EQ(textOf("Text_FC"), "900");
    advance(1.2);
    screenshot("power");
}

// A ship collected in a fight is announced with that fight's power change, and never at the end of a later one.
TEST_F(PopupsTest, AShipCollectedInAFightIsAnnouncedWithThatFightsPowerChangeOnly) {
    player.power = 1000;
    openScreen<FightingCapacityNode>();
    const auto fight = [this](int collected, const char* power) {
        BattleStatus::get().isBattle = true;
        if (collected != 0) postEvent(event::TankidToBuffTips{collected});
        if (*power) server.push<pb::DseUserData>(power);
        BattleStatus::get().isBattle = false;
        postEvent(event::Battle_End{});
    };
    fight(10100, "power: 1200");
    EXPECT_TRUE(comesUp("激活百科-希佩尔", .1));
    advance(5);
    ASSERT_FALSE(shows("激活百科"));

    fight(10100, "");
    EXPECT_FALSE(comesUp("激活百科", 3)) << "no power change, no ship toast";
    fight(0, "power: 1300");
    EXPECT_EQ(textOf("Text_FC_UP"), "100");
    EXPECT_FALSE(comesUp("激活百科", 3)) << "the kind of an earlier fight is not announced";
}

TEST_F(PopupsTest, TheToastAndThePowerFindTheOneGapBetweenControlsAndHeadingsWhereTheBannerWaits) {
    page->getView().setVisible(false);
    // Room for the three, and for the toast to slide in and out clear of the other two.
    const Rect gap{400, 100, 600, 220};
    // The buttons that would touch the gap are left out too.
    const Rect room{400, 80, 600, 240};
    const Rect heading{800, 20, 140, 40};
    Node& screen = SceneHelper::get().getLayer(BASE_LYAER).add();
    for (float y = 0; y < winSize().height; y += 40) {
        for (float x = 0; x < winSize().width; x += 100) {
            const Rect cell{x, y, 100, 40};
            if (!cell.intersection(gap).empty() || !cell.intersection(heading).empty()) continue;
            auto& button = screen.add<Button>();
            button.setAnchorPoint({});
            button.setContentSize(cell.size());
            button.setPosition(cell.origin());
        }
    }
    auto& title = screen.add<Label>("标题", 24);
    title.setAnchorPoint({});
    title.setPosition(heading.origin());

    showTips("金币不足，请前往充值");
    player.power = 1000;
    openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 1200");
    GlobalRollTextView::pushGlobalBC({.text = {{"午间原油补给已经送达"}}}, palette::white);
    advance(.5);
    screenshot("overlays_in_the_gap");
    for (const char* overlay : {"word_bg", "Image_1"}) {
        ASSERT_TRUE(findShown(overlay)) << overlay;
        const Rect box = findShown(overlay)->getWorldBox();
        EXPECT_EQ(box.intersection(room), box) << overlay;
    }
    // The panel spares the toast's words; the banner, which keeps to the top of the window, waits there out of sight
    // rather than stand in the middle.
    EXPECT_TRUE(coversNone(findShown("Image_1")->getWorldBox(), {findShown("word")->getWorldBox()}));
    EXPECT_FALSE(findShown("banner"));
}

// As the tutorial's talk that follows a step: the guide's portrait opens beneath the panel later in the frame in which
// the power changes, by a timer or as the frame finishes, as the list whose cell the guide waits for fills, or as a
// later frame finishes, as the line-up's talk does once the ship list has closed. The panel is never drawn over it,
// not even in that frame.
TEST_F(PopupsTest, ThePowerPanelNeverShowsOverAPortraitThatOpensBeneathItInItsFrame) {
    page->getView().setVisible(false);
    struct Opening {
        bool asTheFrameFinishes;
        int framesLater;
    };
    for (const Opening& opening : {Opening{false, 0}, Opening{true, 0}, Opening{true, 1}}) {
        const bool asTheFrameFinishes = opening.asTheFrameFinishes;
        SCOPED_TRACE(asTheFrameFinishes ? "as the frame finishes" : "by a timer");
        SCOPED_TRACE(opening.framesLater);
        player.power = 1000;
        FightingCapacityNode& node = openScreen<FightingCapacityNode>();
        advance(.1);
        Ref<Sprite> portrait;
        const auto openPortrait = [&] {
            Sprite& girl = SceneHelper::get().getLayer(GUIDE_LYAER).add<Sprite>("kit/star_off");
            girl.setContentSize({240, 300});
            girl.setPosition({winCenter().x, winSize().height - 150});
            portrait = girl;
        };
        Subscription finishing;
        Scheduler::get().scheduleOnce(
            [&] {
                server.push<pb::DseUserData>("power: 1200");
                if (!asTheFrameFinishes) return openPortrait();
                finishing = Director::get().frameFinishing.connect([&, frames = opening.framesLater]() mutable {
                    if (frames-- > 0) return;
                    finishing.cancel();
                    openPortrait();
                });
            },
            .1);
        int drawn = 0;
        for (int frame = 0; frame < 30; ++frame) {
            nextFrame();
            const Node* panel = findShown("Image_1");
            if (!portrait || !panel) continue;
            ++drawn;
            EXPECT_TRUE(coversNone(panel->getWorldBox(), {portrait->getWorldBox()})) << frame;
        }
        EXPECT_GT(drawn, 10);
        advance(3);
        node.closeAtOnce();
        portrait->removeFromParent();
    }
}

// As on a narrow window's campaign chart: between the chart's title and its star chests no place is as wide as the
// panel, and its stages fill the rest. The panel stands there smaller rather than over a chest's button, whether the
// chart is there when it comes or opens beneath it; where the gap is narrower still, as between a narrow shop's
// wares, down to the size at which its figures still read.
TEST_F(PopupsTest, ThePowerPanelStandsSmallerBetweenATitleAndButtonsWhereNoPlaceHasRoomForAllOfIt) {
    page->getView().setVisible(false);
    Director::get().setWinSize({960, 640});
    const struct {
        float chestsFrom;
        float smallestShare;
        bool chartComesLater;
    } cases[] = {{516, .85f, false}, {516, .85f, true}, {440, .7f, false}, {440, .7f, true}};
    for (const auto& one : cases) {
        const float chestsFrom = one.chestsFrom;
        const bool chartComesLater = one.chartComesLater;
        SCOPED_TRACE(fmt::format("{}, chests from {}",
                                 chartComesLater ? "the chart opens beneath it" : "the chart is there", chestsFrom));
        Node& chart = SceneHelper::get().getLayer(BASE_LYAER).add();
        const auto addButton = [&](Rect box) {
            auto& button = chart.add<Button>();
            button.setAnchorPoint({});
            button.setContentSize(box.size());
            button.setPosition(box.origin());
        };
        const auto fill = [&] {
            for (float x = 0; x < 960; x += 120) addButton({x, 592, 116, 48});
            for (float x = chestsFrom; x < 944; x += 110) addButton({x, 492, 106, 84});
            for (float x = 16; x < 944; x += 312) addButton({x, 14, 304, 470});
            auto& title = chart.add<Label>("七尾", 30);
            title.setAnchorPoint({});
            title.setPosition({24, 515});
        };
        if (!chartComesLater) fill();
        player.power = 1000;
        FightingCapacityNode& panel = openScreen<FightingCapacityNode>();
        server.push<pb::DseUserData>("power: 3385");
        if (chartComesLater) {
            advance(.2);
            fill();
        }
        bool shown = false;
        for (int step = 0; step < 14; ++step) {
            advance(.1);
            const Node* image = findShown("Image_1");
            if (!image) continue;
            shown = true;
            const Rect box = image->getWorldBox();
            EXPECT_TRUE(coversNone(box, controlsAndHeadings(TIPS_LYAER_II)))
                << step << ": " << box.center().x << "," << box.center().y << " " << box.width;
            EXPECT_GE(box.width, one.smallestShare * 460 - 1) << step;
        }
        EXPECT_TRUE(shown);
        if (!chartComesLater && chestsFrom == 516) screenshot("power_between_a_title_and_buttons");
        panel.closeView();
        chart.removeFromParent();
        advance(1);
    }
}

// As on a narrow window's line-up: every place of the panel's size covers one of the ship's lines, and only the sky
// between its kind line and its picture, lower than the panel, is free. The panel stands smaller there, rather than
// over the kind line, and leaves the room beside the ship's level to the toasts that come with the change.
TEST_F(PopupsTest, ThePowerPanelStandsSmallerInAGapLowerThanItRatherThanOverALine) {
    page->getView().setVisible(false);
    Director::get().setWinSize({960, 640});
    Node& lineUp = SceneHelper::get().getLayer(BASE_LYAER).add();
    std::vector<Rect> lines;
    const auto addLine = [&](const char* words, Vec2 middle) {
        auto& line = lineUp.add<Label>(words, 20);
        line.setPosition(middle);
        lines.push_back(line.getWorldBox());
    };
    const auto addButton = [&](Rect box) {
        auto& button = lineUp.add<Button>();
        button.setAnchorPoint({});
        button.setContentSize(box.size());
        button.setPosition(box.origin());
    };
    // The top bar, the ship and its arrows, its commanders, the rows of buttons below it and the slots of the line.
    addButton({0, 592, 960, 48});
    addButton({68, 231, 416, 196});
    addButton({16, 342, 48, 48});
    addButton({488, 342, 48, 48});
    addButton({24, 162, 256, 48});
    addButton({416, 162, 112, 44});
    addButton({43, 102, 467, 52});
    addButton({0, 0, 960, 96});
    // The medals, the skills and the parts at the right, and the parts' button.
    addButton({560, 110, 360, 130});
    addButton({560, 250, 360, 60});
    addButton({560, 340, 360, 84});
    addButton({808, 439, 112, 44});
    // The ship's name, level, kind and power, and its figures at the right.
    addLine("衣阿华级", {132, 554});
    addLine("Lv.71", {56, 515});
    addLine("美国 · 战列舰 · 穿甲攻击", {176, 484});
    // Its foot 45 above the ship's top.
    lineUp.getChildren().back()->setPositionY(484 + 472 - lines.back().y);
    lines.back() = lineUp.getChildren().back()->getWorldBox();
    addLine("303,378", {477, 554});
    addLine("配件", {580, 462});
    for (const float y : {544.f, 514.f}) {
        for (const float x : {610.f, 661.f, 792.f, 843.f}) addLine("穿甲防御", {x, y});
    }
    player.power = 318529;
    FightingCapacityNode& panel = openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 303378");
    bool shown = false;
    for (int step = 0; step < 14; ++step) {
        advance(.1);
        const Node* image = findShown("Image_1");
        if (!image) continue;
        shown = true;
        const Rect box = image->getWorldBox();
        EXPECT_TRUE(coversNone(box, lines))
            << step << ": " << box.center().x << "," << box.center().y << " " << box.width;
        EXPECT_TRUE(coversNone(box, controlsAndHeadings(TIPS_LYAER_II))) << step;
        EXPECT_GE(box.width, 0.7f * 460 - 1) << step;
    }
    EXPECT_TRUE(shown);
    panel.closeView();
    lineUp.removeFromParent();
    advance(1);
}

// A popup's surround takes every tap, so nothing beneath it is an obstacle; the panel still keeps off what the moment
// is about: the popup itself, with its before and after, and a toast that comes with it.
TEST_F(PopupsTest, ThePowerPanelKeepsOffAPopupAndAToastThatComeWithIt) {
    page->getView().setVisible(false);
    const Ref<ViewBaseLogic> popup = make<ViewBaseLogic>("Energywar/EnergywarWorshipdetail", SECOND_LYAER);
    popup->openView();
    settle();
    // It reaches up to where the panel would stand, as a celebration's pictures do.
    Node& view = popup->getView();
    view.setPosition(view.getPosition() + Vec2{0, winSize().height - 40 - view.getWorldBox().top()});
    showTips("暴击！等级+3");
    player.power = 1000;
    openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 1200");
    advance(.3);
    screenshot("power_over_a_popup");
    const Rect frame = popup->getView().getWorldBox();
    const Rect toast = findShown("word_bg")->getWorldBox();
    ASSERT_TRUE(findShown("Image_1"));
    const Rect panel = findShown("Image_1")->getWorldBox();
    EXPECT_TRUE(coversNone(panel, {frame, toast}));
}

// A celebration's card hangs from the top of a frame that reaches lower, and its news comes in after the card: the
// panel stands below the card rather than in its empty middle, where the news is to come.
TEST_F(PopupsTest, ThePowerPanelStandsOffAPopupsCardBeforeItsNewsComes) {
    page->getView().setVisible(false);
    const Ref<ViewBaseLogic> popup = make<ViewBaseLogic>("Energywar/EnergywarWorshipdetail", SECOND_LYAER);
    popup->openView();
    settle();
    Node& view = popup->getView();
    for (const Ref<Node>& child : view.getChildren()) child->setVisible(false);
    auto& frame = view.add<Node>();
    frame.setContentSize({620, 620});
    frame.setPosition(frame.getPosition() + winCenter() - frame.getWorldBox().center());
    auto& card = frame.add<Panel>(Size{620, 383});
    card.setFill(Color::rgb(0x203040));
    card.setFillOpacity(255);
    card.setPosition({0, 620 - 383});
    player.power = 1000;
    openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 1200");
    advance(.3);
    ASSERT_TRUE(findShown("Image_1"));
    const Rect panel = findShown("Image_1")->getWorldBox();
    EXPECT_TRUE(coversNone(panel, {card.getWorldBox()}))
        << panel.center().x << "," << panel.center().y << " on the card's " << card.getWorldBox().y;
    EXPECT_GE(panel.y, 0);
}

// As on the campaign's chart beside the guide's talk: the gap nearest the top between the chart's stages runs across
// the top of the talk's box, and another, further off, spares it. The box is what a player reads while she talks: the
// panel stands in the other gap rather than across the box's frame.
TEST_F(PopupsTest, ThePowerPanelSparesTheGuidesTalkAsItSparesAPopupsCard) {
    page->getView().setVisible(false);
    const Ref<ViewBaseLogic> talk = make<ViewBaseLogic>("guide/NewPlayerNpcTalkFun", GUIDE_LYAER);
    talk->openView();
    settle();
    const Rect box = talk->node("Panel_talk").getWorldBox();
    const Rect gapAcross{0, box.top() - 40, winSize().width, 80};
    const Rect gapBeside{0, box.top() + 140, 500, 80};
    Node& chart = SceneHelper::get().getLayer(BASE_LYAER).add();
    for (float y = 0; y < winSize().height; y += 40) {
        for (float x = 0; x < winSize().width; x += 100) {
            const Rect cell{x, y, 100, 40};
            if (!cell.intersection(gapAcross).empty() || !cell.intersection(gapBeside).empty()) continue;
            auto& stage = chart.add<Button>();
            stage.setAnchorPoint({});
            stage.setContentSize(cell.size());
            stage.setPosition(cell.origin());
        }
    }
    player.power = 1000;
    openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 1200");
    advance(.3);
    ASSERT_TRUE(findShown("Image_1"));
    const Rect panel = findShown("Image_1")->getWorldBox();
    EXPECT_TRUE(coversNone(panel, {box})) << panel.center().x << "," << panel.center().y;
    EXPECT_TRUE(coversNone(panel, controlsAndHeadings(TIPS_LYAER_II)));
}

// As on a wide window's line-up beside the guide's talk: her portrait, her name plate and the box of her words stand
// apart from each other, with room beside her portrait and above her words, while a toast holds the middle of the band
// above her, across the line-up's top bar. Her talk takes every tap, so nothing beneath it is in the way; the panel
// still stands in the room beside her, clear of all three and of the top bar, rather than smaller beside the toast.
TEST_F(PopupsTest, ThePowerPanelStandsBesideTheGuidesPortraitWhereTheWindowLeavesRoom) {
    page->getView().setVisible(false);
    Director::get().setWinSize({1386, 640});
    auto& topBar = SceneHelper::get().getLayer(BASE_LYAER).add<Button>();
    topBar.setAnchorPoint({});
    topBar.setContentSize({winSize().width, 56});
    topBar.setPosition({0, winSize().height - 56});
    const Ref<ViewBaseLogic> talk = make<ViewBaseLogic>("guide/NewPlayerTalkView", GUIDE_LYAER);
    talk->openView();
    talk->onClick("Panel_fix", [] {});
    settle();
    const Rect portrait = talk->node("Sprite_girl").getWorldBox();
    const std::vector<Rect> parts{portrait, talk->node("tag_adjutant").getWorldBox(),
                                  talk->node("Text_msg").getParent()->getWorldBox()};
    const std::vector<Rect> toast{{winCenter().x - 130, portrait.top() + 12, 260, 56}};
    const OverlayRoom::Claim claim = OverlayRoom::get().claim([&] { return toast; });
    player.power = 1000;
    FightingCapacityNode& node = openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 1200");
    advance(.3);
    const Node* panel = findShown("Image_1");
    ASSERT_TRUE(panel);
    const Rect box = panel->getWorldBox();
    EXPECT_TRUE(coversNone(box, parts)) << box.center().x << "," << box.center().y << " " << box.width;
    EXPECT_TRUE(coversNone(box, {topBar.getWorldBox()})) << box.center().x << "," << box.center().y;
    EXPECT_TRUE(coversNone(box, toast));
    node.closeView();
    OverlayRoom::get().release(claim);
    talk->closeView();
    topBar.removeFromParent();
    advance(1);
}

// As on a part's page: the figures of its upgrade stand in a framed sheet at the right, the first of them near the
// sheet's left edge and in the panel's way. The panel that stops short of the words stops short of the sheet's frame
// as well, rather than reach into the box with its band's end.
TEST_F(PopupsTest, ThePowerPanelStopsShortOfTheFrameOfABoxWhoseWordsItSpares) {
    page->getView().setVisible(false);
    Director::get().setWinSize({1136, 640});
    auto& sheet = SceneHelper::get().getLayer(BASE_LYAER).add<Panel>(Size{416, 330});
    sheet.setBackground("kit/popup");
    sheet.setAnchorPoint({});
    sheet.setPosition({700, 300});
    auto& words = sheet.add<Label>("等级", 20);
    words.setAnchorPoint({0, .5f});
    words.setPosition({40, 270});
    player.power = 1000;
    FightingCapacityNode& node = openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 1200");
    advance(.3);
    const Node* panel = findShown("Image_1");
    ASSERT_TRUE(panel);
    const Rect box = panel->getWorldBox();
    EXPECT_TRUE(coversNone(box, {sheet.getWorldBox()})) << box.center().x << "," << box.center().y << " " << box.width;
    node.closeView();
    sheet.removeFromParent();
    advance(1);
}

// A small icon before its words, as the heart before a ship's hit points, reads with them: the panel that would
// leave the words free but stand on the icon stands off both.
TEST_F(PopupsTest, ThePowerPanelSparesTheIconBeforeAFigureAsItSparesTheFigure) {
    page->getView().setVisible(false);
    const Vec2 home{winCenter().x, winSize().height - 70};
    Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
    auto& icon = layer.add<Sprite>("kit/star_off");
    icon.setContentSize({20, 20});
    icon.setPosition({home.x + 220, home.y});
    auto& words = layer.add<Label>("生命 74353", 20);
    words.setAnchorPoint({0, .5f});
    words.setPosition({icon.getWorldBox().right() + 6, home.y});
    ASSERT_GT(words.getWorldBox().x, home.x + 230);
    player.power = 1000;
    openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 1200");
    advance(.3);
    ASSERT_TRUE(findShown("Image_1"));
    const Rect panel = findShown("Image_1")->getWorldBox();
    EXPECT_TRUE(coversNone(panel, {icon.getWorldBox(), words.getWorldBox()}))
        << panel.center().x << "," << panel.center().y << " " << panel.width;
    icon.removeFromParent();
    words.removeFromParent();
}

// As on the harbour, whose marquee runs across the panel's usual place: the panel stands off the whole strip, whose
// words roll on under it, rather than over it between them, moving and fading in again at each frame as they come.
TEST_F(PopupsTest, ThePowerPanelStandsOffAMarqueeRatherThanChaseItsWords) {
    page->getView().setVisible(false);
    Director::get().setWinSize({1136, 640});
    auto& strip = SceneHelper::get().getLayer(BASE_LYAER).add<ClipNode>(Size{780, 32});
    strip.setAnchorPoint({});
    strip.setPosition({180, 554});
    // Beside it, as the harbour's chest of rewards: the strip is no line standing alone in its row.
    auto& chest = SceneHelper::get().getLayer(BASE_LYAER).add<Button>();
    chest.setContentSize({60, 60});
    chest.setPosition({1010, 570});
    auto& words = strip.add<Label>("角色等级达到15级后可以", 20);
    words.setAnchorPoint({0, .5f});
    words.setPosition({640, 16});
    // The next words wait beyond its edge.
    auto& next = strip.add<Label>("恭喜获得紫色战舰", 20);
    next.setAnchorPoint({0, .5f});
    next.setPosition({900, 16});
    player.power = 1000;
    openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 1200");
    std::optional<Vec2> seenAt;
    int moves = 0;
    for (int frame = 0; frame < 40; ++frame) {
        for (Node* rolling : {&words, &next}) rolling->setPosition(rolling->getPosition() - Vec2{2, 0});
        nextFrame();
        const Node* panel = findShown("Image_1");
        ASSERT_TRUE(panel) << frame;
        const Rect box = panel->getWorldBox();
        EXPECT_TRUE(coversNone(box, {strip.getWorldBox()})) << frame << ": " << box.center().x << "," << box.center().y;
        if (seenAt && *seenAt != box.center()) ++moves;
        seenAt = box.center();
    }
    EXPECT_LE(moves, 1);
    strip.removeFromParent();
    chest.removeFromParent();
    advance(2);
}

// A screen whose lines come in one after the other from the top, as a victory's crest, stars, figures and rewards, or a
// page that fades in: the panel that comes with it takes one place, clear of them all, once they have come, and counts
// there from the old power, and one that stood before the screen came moves once, rather than fade from row to row
// ahead of them.
TEST_F(PopupsTest, ThePowerPanelTakesOnePlaceOnAScreenWhosePartsComeInOneAfterTheOther) {
    page->getView().setVisible(false);
    player.power = 5100;
    openScreen<FightingCapacityNode>();
    for (const bool standing : {false, true}) {
        SCOPED_TRACE(standing ? "standing as the screen comes" : "coming with the screen");
        const std::int64_t from = player.power;
        std::vector<Vec2> places;
        const auto look = [&] {
            const Node* panel = findShown("Image_1");
            if (!panel || panel->getOpacity() == 0) return;
            if (places.empty() && !standing) EXPECT_TRUE(findShown(std::to_string(from))) << "its first count";
            if (const Vec2 centre = panel->getWorldBox().center(); places.empty() || places.back() != centre) {
                places.push_back(centre);
            }
        };
        if (standing) {
            server.push<pb::DseUserData>(fmt::format("power: {}", from + 200));
            for (int frame = 0; frame < 6; ++frame) {
                nextFrame();
                look();
            }
            ASSERT_EQ(places.size(), 1);
        }
        Node& screen = SceneHelper::get().getLayer(BASE_LYAER).add();
        Timeline& entrance = Timeline::of(screen);
        for (int row = 0; row < 6; ++row) {
            Node& arriving = screen.add();
            entrance.addKey(arriving, Track::Property::Opacity, {.frame = 12 * row, .value = {0}, .ease = Ease::Step});
            entrance.addKey(arriving, Track::Property::Opacity, {.frame = 12 * row + 6, .value = {255}});
            for (float x = 120; x < winSize().width; x += 225) {
                arriving.add<Label>("首次三星通关奖励", 20).setPosition({x, 600 - 80.f * static_cast<float>(row)});
            }
        }
        entrance.play();
        if (!standing) server.push<pb::DseUserData>(fmt::format("power: {}", from + 200));
        for (int frame = 0; frame < 150; ++frame) {
            nextFrame();
            look();
            if (const Node* panel = findShown("Image_1"); panel && panel->getOpacity() > 0 && frame > 72) {
                EXPECT_TRUE(coversNone(panel->getWorldBox(), shownTexts(TIPS_LYAER_II))) << "frame " << frame;
            }
        }
        ASSERT_FALSE(places.empty());
        EXPECT_EQ(places.size(), standing ? 2 : 1) << places.back().x << "," << places.back().y;
        screen.removeFromParent();
        advance(3);
        player.power = from + 200;
    }
}

// A line that comes under the standing panel, as a screen's notice that a level can rise no further, moves it to the
// nearest place that spares every text. Where a toast's room holds that place, the panel takes a place beside the toast
// that spares as much, or else goes out of sight and asks for it: it shows there once the toast has moved off, and
// beside the toast, for the rest of its time, where the toast stays.
TEST_F(PopupsTest, ThePowerPanelMovesOffALineThatComesUnderItPastTheRoomOfAToast) {
    page->getView().setVisible(false);
    // Rows of texts below a band at the top of the window, where the panel stands.
    for (float y = 20; y <= 460; y += 40) {
        for (float x = 120; x < winSize().width; x += 225) {
            SceneHelper::get().getLayer(BASE_LYAER).add<Label>("科技等级不能超过角色等级", 20).setPosition({x, y});
        }
    }
    const struct {
        const char* what;
        Rect toast;
        bool movesOff;
    } cases[] = {{"a place beside the toast", {476, 474, 200, 64}, false},
                 {"the toast makes room", {0, 474, winSize().width, 64}, true},
                 {"the toast stays", {0, 474, winSize().width, 64}, false}};
    std::int64_t power = 1000;
    player.power = power;
    openScreen<FightingCapacityNode>();
    for (const auto& [what, toast, movesOff] : cases) {
        server.push<pb::DseUserData>(fmt::format("power: {}", power += 200));
        advance(.1);
        ASSERT_TRUE(findShown("Image_1")) << what;
        std::vector<Rect> room{toast};
        const OverlayRoom::Claim claim = OverlayRoom::get().claim([&] { return room; });
        auto& line = SceneHelper::get().getLayer(BASE_LYAER).add<Label>("科技等级不能超过角色等级", 20);
        line.setPosition(findShown("Image_1")->getWorldBox().center());
        int hiddenFrames = 0;
        bool shownAgain = false;
        for (double time = 0; time < 1.2; time += .05) {
            if (movesOff && time >= .2) room.clear();
            advance(.05);
            Node* panel = findShown("Image_1");
            if (!panel) {
                EXPECT_FALSE(shownAgain) << what << ": it asks once, at " << time << " s";
                ++hiddenFrames;
                continue;
            }
            shownAgain = hiddenFrames > 0;
            EXPECT_TRUE(coversNone(panel->getWorldBox(), room)) << what << ", at " << time << " s";
        }
        Node* panel = findShown("Image_1");
        ASSERT_TRUE(panel) << what;
        const Rect box = panel->getWorldBox();
        if (movesOff || hiddenFrames == 0) {
            EXPECT_TRUE(coversNone(box, shownTexts(TIPS_LYAER_II)))
                << what << ": the panel stands at " << box.center().x << "," << box.center().y;
        }
        EXPECT_EQ(hiddenFrames > 0, toast.width == winSize().width) << what;
        if (!movesOff) screenshot(fmt::format("power_off_a_line_{}", hiddenFrames > 0 ? "beside_a_toast" : "aside"));
        OverlayRoom::get().release(claim);
        line.removeFromParent();
        advance(2);
    }
}

// As on the list of appointed captains: the list fills the window below a title bar and a line, and each row holds a
// line at either end, with room between two rows' lines for the panel. The panel stands smaller in the strip between
// the title bar and the list rather than across two rows.
TEST_F(PopupsTest, ThePowerPanelStandsSmallerAboveAListRatherThanAcrossItsRows) {
    page->getView().setVisible(false);
    Director::get().setWinSize({1136, 640});
    Node& screen = SceneHelper::get().getLayer(BASE_LYAER).add();
    Node& bar = screen.add();
    bar.setAnchorPoint({});
    bar.setContentSize({1050, 56});
    bar.setPosition({16, 584});
    bar.add<Label>("已任命将领", 30).setPosition({75, 28});
    auto& close = screen.add<Button>();
    close.setContentSize({50, 50});
    close.setPosition({1103, 612});
    screen.add<Label>("已激活属性：1/16", 20).setPosition({100, 564});
    auto& list = screen.add<TableView>(Size{1088, 519});
    list.setAnchorPoint({});
    list.setPosition({24, 16});
    list.cellsCount = [] { return 8; };
    list.cellSize = [](int) { return Size{1088, 140}; };
    list.tableCell = [](int) {
        Ref<TableViewCell> row = make<TableViewCell>();
        row->add<Label>("指挥 大和级 +4", 20).setPosition({200, 50});
        row->add<Label>("指挥巡洋舰、潜艇时生命值+7%", 20).setPosition({650, 90});
        return row;
    };
    list.reloadData();
    std::vector<Rect> rows;
    for (int index = 0; index < 4; ++index) {
        if (const TableViewCell* row = list.cellAtIndex(index)) {
            rows.push_back(row->getWorldBox().intersection(list.getWorldBox()));
        }
    }
    ASSERT_EQ(rows.size(), 4);
    player.power = 318000;
    FightingCapacityNode& panel = openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 307413");
    bool shown = false;
    for (int step = 0; step < 12; ++step) {
        advance(.1);
        const Node* image = findShown("Image_1");
        if (!image) continue;
        shown = true;
        const Rect box = image->getWorldBox();
        EXPECT_TRUE(coversNone(box, rows)) << step << ": " << box.center().x << "," << box.center().y;
        EXPECT_TRUE(coversNone(box, controlsAndHeadings(TIPS_LYAER_II))) << step;
        EXPECT_TRUE(coversNone(box, shownTexts(TIPS_LYAER_II))) << step;
    }
    EXPECT_TRUE(shown);
    panel.closeView();
    screen.removeFromParent();
    advance(1);
}

// A panel that a player has seen standing and that must move, as when a screen opens beneath it, leaves its place at
// once and fades in at its new one, whether a button or a line came under it: it never seems to jump across the screen.
TEST_F(PopupsTest, AStandingPowerPanelThatMustMoveFadesInAtItsNewPlace) {
    page->getView().setVisible(false);
    player.power = 1000;
    FightingCapacityNode& node = openScreen<FightingCapacityNode>();
    std::int64_t power = 1000;
    for (const bool aButton : {true, false}) {
        SCOPED_TRACE(aButton ? "a button" : "a line");
        server.push<pb::DseUserData>(fmt::format("power: {}", power += 500));
        advance(.2);
        Node* panel = findShown("Image_1");
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->getOpacity(), 255);
        Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
        Node& under =
            aButton ? static_cast<Node&>(layer.add<Button>()) : layer.add<Label>("科技等级不能超过角色等级", 20);
        if (aButton) under.setContentSize({200, 40});
        under.setPosition(panel->getWorldBox().center());
        Vec2 last = panel->getWorldBox().center();
        int moves = 0;
        for (int frame = 0; frame < 15; ++frame) {
            nextFrame();
            panel = findShown("Image_1");
            ASSERT_TRUE(panel) << frame;
            const Vec2 centre = panel->getWorldBox().center();
            if (centre == last) continue;
            ++moves;
            last = centre;
            EXPECT_LT(panel->getOpacity(), 64) << "the first frame at " << centre.x << "," << centre.y;
        }
        EXPECT_EQ(moves, 1);
        EXPECT_EQ(panel->getOpacity(), 255);
        EXPECT_TRUE(coversNone(panel->getWorldBox(), {under.getWorldBox()}));
        under.removeFromParent();
        advance(3);
    }
    node.closeView();
    advance(1);
}

// The place that the panel waits for may have changed by the time the toast moves off it, as when a guide's portrait
// opens there: the panel shows where it is best now, not for a frame where it was asked.
TEST_F(PopupsTest, ThePowerPanelWaitingForAToastsPlaceShowsWhereItIsBestWhenTheToastLeaves) {
    page->getView().setVisible(false);
    for (float y = 20; y <= 460; y += 40) {
        for (float x = 120; x < winSize().width; x += 225) {
            SceneHelper::get().getLayer(BASE_LYAER).add<Label>("科技等级不能超过角色等级", 20).setPosition({x, y});
        }
    }
    player.power = 1000;
    openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 1200");
    advance(.1);
    ASSERT_TRUE(findShown("Image_1"));
    std::vector<Rect> room{{0, 474, winSize().width, 64}};
    const OverlayRoom::Claim claim = OverlayRoom::get().claim([&] { return room; });
    const Vec2 standing = findShown("Image_1")->getWorldBox().center();
    auto& line = SceneHelper::get().getLayer(BASE_LYAER).add<Label>("科技等级不能超过角色等级", 20);
    line.setPosition(standing);
    nextFrame();
    ASSERT_FALSE(findShown("Image_1")) << "it waits for the toast's place";
    line.removeFromParent();
    // Across the middle of the toast's room, where the place asked for lies.
    auto& portrait = SceneHelper::get().getLayer(BASE_LYAER).add<Label>("船坞里还有多余的同型", 20);
    portrait.setPosition({winCenter().x, room[0].center().y});
    room.clear();
    for (int frame = 0; frame < 20; ++frame) {
        nextFrame();
        if (Node* panel = findShown("Image_1")) {
            EXPECT_TRUE(coversNone(panel->getWorldBox(), {portrait.getWorldBox()})) << "frame " << frame;
        }
    }
    EXPECT_TRUE(findShown("Image_1"));
    OverlayRoom::get().release(claim);
}

// As on the parts page that opens beneath an attribute tip: buttons fill the window but for a strip along its foot,
// where the tip stands, with room beside it for a smaller panel. The panel that comes, at once or once the page that
// comes in beneath it stands, keeps off the standing tip in every frame, and the tip stays where it is read.
TEST_F(PopupsTest, ThePowerPanelComesBesideAToastThatStandsRatherThanOverIt) {
    page->getView().setVisible(false);
    const Rect strip{0, 8, winSize().width, 72};
    player.power = 1000;
    openScreen<FightingCapacityNode>();
    std::int64_t power = 1000;
    for (const bool withAPage : {false, true}) {
        SCOPED_TRACE(withAPage ? "once a page stands" : "at once");
        Node& screen = SceneHelper::get().getLayer(BASE_LYAER).add();
        for (float y = 0; y < winSize().height; y += 40) {
            for (float x = 0; x < winSize().width; x += 100) {
                const Rect cell{x, y, 100, 40};
                if (!cell.intersection(strip).empty()) continue;
                auto& button = screen.add<Button>();
                button.setAnchorPoint({});
                button.setContentSize(cell.size());
                button.setPosition(cell.origin());
            }
        }
        showTips("爆破防御 -1457");
        advance(.5);
        ASSERT_TRUE(findShown("word_bg"));
        const Rect toast = findShown("word_bg")->getWorldBox();
        ASSERT_EQ(toast.intersection(strip), toast);
        if (withAPage) {
            Timeline& entrance = Timeline::of(screen);
            entrance.addKey(screen, Track::Property::Opacity, {.frame = 0, .value = {0}});
            entrance.addKey(screen, Track::Property::Opacity, {.frame = 12, .value = {255}});
            entrance.play();
        }
        server.push<pb::DseUserData>(fmt::format("power: {}", power += 300));
        bool shown = false;
        for (int frame = 0; frame < 60; ++frame) {
            nextFrame();
            const Node* panel = findShown("Image_1");
            if (!panel || panel->getOpacity() == 0) continue;
            shown = true;
            EXPECT_TRUE(coversNone(panel->getWorldBox(), {toast})) << "frame " << frame;
            const Node* word = findShown("word_bg");
            ASSERT_TRUE(word) << "frame " << frame;
            EXPECT_EQ(word->getWorldBox().center(), toast.center()) << "frame " << frame;
        }
        EXPECT_TRUE(shown);
        screenshot(withAPage ? "power_beside_a_tip_on_a_page" : "power_beside_a_tip");
        screen.removeFromParent();
        advance(3);
    }
}

// As on the campaign's chart that fades in under the panel while the guide's talk and the harbour's buttons still take
// the rest of the window: its stages come up under the panel, and no place of its size keeps clear of every control
// until the harbour has gone. The panel goes out of sight at once rather than stand over the stages as they fade in,
// and shows clear of them once the chart stands.
TEST_F(PopupsTest, ThePowerPanelWaitsOutOfSightForAScreenWhoseButtonsFadeInUnderIt) {
    page->getView().setVisible(false);
    const Rect slot{0, 0, 520, 90};
    Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
    auto& old = layer.add<Button>();
    old.setAnchorPoint({});
    old.setContentSize(slot.size());
    player.power = 1000;
    FightingCapacityNode& node = openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 1500");
    advance(.2);
    ASSERT_TRUE(findShown("Image_1"));
    Node& chart = layer.add();
    for (float y = 0; y < winSize().height; y += 40) {
        for (float x = 0; x < winSize().width; x += 100) {
            const Rect cell{x, y, 100, 40};
            if (!cell.intersection(slot).empty()) continue;
            auto& stage = chart.add<Button>();
            stage.setAnchorPoint({});
            stage.setContentSize(cell.size());
            stage.setPosition(cell.origin());
        }
    }
    Timeline& entrance = Timeline::of(chart);
    entrance.addKey(chart, Track::Property::Opacity, {.frame = 0, .value = {0}});
    entrance.addKey(chart, Track::Property::Opacity, {.frame = 12, .value = {255}});
    entrance.play();
    int framesOverAStage = 0;
    bool shownClear = false;
    for (int frame = 0; frame < 60; ++frame) {
        // The harbour beneath goes half-way through the chart's entrance.
        if (frame == 12) old.removeFromParent();
        nextFrame();
        const Node* panel = findShown("Image_1");
        if (!panel || panel->getOpacity() == 0) continue;
        if (coversNone(panel->getWorldBox(), controlsAndHeadings(TIPS_LYAER_II))) {
            shownClear = true;
        } else {
            EXPECT_LE(++framesOverAStage, 1) << "frame " << frame;
        }
    }
    EXPECT_TRUE(shownClear);
    node.closeView();
    chart.removeFromParent();
    advance(1);
}

// As on a part's page as it rises a level: a flash of light over its picture plays for a second while the page
// stands. The panel shows each change at once, and a second one during the count restarts it with the pop.
TEST_F(PopupsTest, ThePowerPanelShowsAtOnceBesideAFlashOfLightOnAStandingScreen) {
    page->getView().setVisible(false);
    SceneHelper::get().getLayer(BASE_LYAER).add<Label>("海神雷达", 24).setPosition({200, 300});
    Node& flash = SceneHelper::get().getLayer(BASE_LYAER).add();
    flash.setPosition({200, 200});
    auto& glow = flash.add<Sprite>("kit/glow");
    glow.setBlend(kBlendAdditive);
    Timeline& burst = Timeline::of(flash);
    burst.addKey(glow, Track::Property::Opacity, {.frame = 0, .value = {0}});
    burst.addKey(glow, Track::Property::Opacity, {.frame = 60, .value = {255}});
    player.power = 318000;
    openScreen<FightingCapacityNode>();
    burst.play();
    server.push<pb::DseUserData>("power: 318300");
    nextFrame();
    const Node* panel = findShown("Image_1");
    ASSERT_TRUE(panel) << "the first change shows at once";
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_EQ(textOf("Text_FC_UP"), "300");
    advance(.5);
    EXPECT_NE(textOf("Text_FC"), "318000") << "it counts while the light plays";

    burst.play();
    server.push<pb::DseUserData>("power: 318700");
    nextFrame();
    ASSERT_TRUE(findShown("Image_1"));
    EXPECT_EQ(textOf("Text_FC_UP"), "400");
    EXPECT_EQ(textOf("Text_FC"), "318300");
    EXPECT_LT(panel->getScaleX(), .8f) << "it pops back from smaller";
}

// As on the guide's talk beside an attribute tip: lines fill the window but for a strip across it, where a toast
// stands that has slid up into it from the strip's foot and stays. The toast's room leaves the panel no place clear of
// the lines, but the room that the toast slid in from, below it, has one: the panel, kept from the toast's place, ends
// there, clear of every line and of the toast, rather than beside the toast over a line.
TEST_F(PopupsTest, ThePowerPanelKeptFromAStayingToastsPlaceTakesTheRoomBelowIt) {
    page->getView().setVisible(false);
    const Rect toast{winCenter().x - 150, 470, 300, 40};
    // The strip, from the toast's foot 70 below it, to 16 above the toast's room.
    const float foot = toast.y - 70;
    const float head = toast.top() + 40;
    Node& lines = SceneHelper::get().getLayer(BASE_LYAER).add();
    for (float x = 120; x < winSize().width; x += 225) {
        for (float y = foot; y > 0; y -= 40) {
            auto& line = lines.add<Label>("科技等级不能超过角色等级", 20);
            line.setAnchorPoint({.5f, 1});
            line.setPosition({x, y});
        }
        for (float y = head; y < winSize().height; y += 40) {
            auto& line = lines.add<Label>("科技等级不能超过角色等级", 20);
            line.setAnchorPoint({.5f, 0});
            line.setPosition({x, y});
        }
    }
    // It stands where it has slid to, and keeps the room that it slides through, 24 below it and 24 above.
    Node& word = SceneHelper::get().getLayer(TIPS_LYAER).add();
    word.setName("word_bg");
    word.setAnchorPoint({});
    word.setContentSize(toast.size());
    word.setPosition(toast.origin());
    const std::vector<Rect> room{{0, toast.y - 24, winSize().width, toast.height + 48}};
    const OverlayRoom::Claim claim = OverlayRoom::get().claim([&] { return room; });
    player.power = 1000;
    FightingCapacityNode& node = openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 1500");
    advance(1.2);
    const Node* panel = findShown("Image_1");
    ASSERT_TRUE(panel);
    const Rect box = panel->getWorldBox();
    EXPECT_TRUE(coversNone(box, shownTexts(TIPS_LYAER_II))) << "at " << box.center().x << "," << box.center().y;
    EXPECT_TRUE(coversNone(box, {toast}));
    EXPECT_LT(box.top(), toast.y);
    node.closeView();
    OverlayRoom::get().release(claim);
    word.removeFromParent();
    lines.removeFromParent();
    advance(1);
}

// As on a shop beneath its top bar: its wares' buttons fill the window below the strip of tabs, which no overlay shares
// as a rule, and the strip holds the tabs at its left and a button at its right, less than the panel's width apart.
// With no place clear of the strip either, the panel stands smaller in the gap between them rather than over a tab.
TEST_F(PopupsTest, ThePowerPanelStandsSmallerBesideTheTabsWhereNoPlaceIsClearOfTheirStrip) {
    page->getView().setVisible(false);
    Director::get().setWinSize({1136, 640});
    Node& shop = SceneHelper::get().getLayer(BASE_LYAER).add();
    std::vector<Rect> controls;
    const auto addButton = [&](Node& parent, Rect box, std::string_view picture = {}) {
        auto& button = parent.add<Button>(picture);
        button.setAnchorPoint({});
        button.setContentSize(box.size());
        button.setPosition(box.origin());
        controls.push_back(button.getWorldBox());
    };
    for (float x = 0; x < 1136; x += 120) addButton(shop, {x, 584, 116, 56});
    for (float y = 0; y + 40 <= 528; y += 44) {
        for (float x = 16; x < 1120; x += 112) addButton(shop, {x, y, 108, 40});
    }
    Node& tabs = shop.add();
    tabs.setAnchorPoint({});
    tabs.setContentSize({522, 44});
    tabs.setPosition({26, 532});
    for (int tab = 0; tab < 4; ++tab) addButton(tabs, {tab * 132.f, 0, 128, 44}, "kit/tab_off");
    addButton(shop, {1000, 536, 112, 44});

    player.power = 318466;
    openScreen<FightingCapacityNode>();
    server.push<pb::DseUserData>("power: 318779");
    advance(.1);
    const Node* panel = findShown("Image_1");
    ASSERT_TRUE(panel);
    const Rect box = panel->getWorldBox();
    EXPECT_TRUE(coversNone(box, controls)) << "at " << box.center().x << "," << box.center().y << " " << box.width;
    EXPECT_GE(box.width, .7f * 460 - 1);
    advance(1);
    EXPECT_EQ(panel->getWorldBox().center(), box.center()) << "it stays there";
    screenshot("power_beside_the_tabs");
}

TEST_F(PopupsTest, TheBannerSparesTheRowsOfAListWhereItCanAndCoversThemWhereItCannot) {
    page->getView().setVisible(false);
    Node& screen = SceneHelper::get().getLayer(BASE_LYAER).add();
    const auto row = [&](float top) {
        auto& name = screen.add<Label>("[1区]皇家海军", 20);
        name.setPosition({winCenter().x, winSize().height - top});
        return name.getWorldBox();
    };
    const Rect wanted = row(272);
    GlobalRollTextView::pushGlobalBC({.text = {{"午间原油补给已经送达"}}}, palette::white);
    advance(.5);
    ASSERT_TRUE(findShown("banner"));
    EXPECT_TRUE(findShown("banner")->getWorldBox().intersection(wanted).empty());

    // Rows every 40 down the whole window leave no place that spares them all.
    for (float top = 20; top < winSize().height; top += 40) row(top);
    advance(1);
    ASSERT_TRUE(findShown("banner"));
    const Rect now = findShown("banner")->getWorldBox();
    advance(.5);
    EXPECT_EQ(findShown("banner")->getWorldBox(), now) << "it stays where it stands rather than wander";
}

TEST_F(PopupsTest, AToastMovesOffAButtonThatAppearsUnderIt) {
    page->getView().setVisible(false);
    showTips("金币不足");
    advance(.3);
    const Rect before = findShown("word_bg")->getWorldBox();
    auto& button = SceneHelper::get().getLayer(BASE_LYAER).add<Button>();
    button.setAnchorPoint({});
    button.setContentSize({winSize().width, 80});
    button.setPosition({0, before.y - 20});
    advance(.3);
    ASSERT_TRUE(findShown("word_bg"));
    EXPECT_TRUE(findShown("word_bg")->getWorldBox().intersection(button.getWorldBox()).empty());
}

TEST_F(PopupsTest, HelpFillsItsPlacesAndSurvivesAnUnknownTopic) {
    for (int topic : {int{EXPLAIN_ID::TRADE}, int{EXPLAIN_ID::RED_PAPER_FLY}, int{EXPLAIN_ID::CAMP_WAR}, 99}) {
        postEvent(event::Explain_Show{topic});
        settle();
        EXPECT_FALSE(shows("%s"));
        EXPECT_EQ(shows("no content"), topic == 99);
        if (topic == EXPLAIN_ID::RED_PAPER_FLY) screenshot("help");
        tap("btn_close");
        settle();
    }
}

TEST_F(PopupsTest, TheTreasureHelpNamesTheChristmasTokenOnlyForAFirstParameterOf2) {
    LimitActivityData::get().init();
    const std::pair<const char*, const char*> cases[] = {{"2|1", "圣诞吊坠"}, {"x|2", "海神吊坠"}, {"", "海神吊坠"}};
    for (const auto& [para, token] : cases) {
        pb::DseFuncSwitch switches;
        pb::FuncSwitchData& exchange = *switches.add_funcswitch();
        exchange.set_id(1);
        exchange.set_enable(true);
        exchange.set_group(ActivityType::TYPE_TreasureExchange);
        exchange.set_start_time(static_cast<int>(kStartTime) - 60);
        exchange.set_end_time(static_cast<int>(kStartTime) + 3600);
        for (std::string* filter : {exchange.mutable_day(), exchange.mutable_channel(), exchange.mutable_plat()}) {
            *filter = "-1";
        }
        exchange.set_para(para);
        server.push(switches);
        postEvent(event::LimitActivity_ClickUpdate{});
        postEvent(event::Explain_Show{EXPLAIN_ID::TRADE});
        settle();
        EXPECT_TRUE(shows(token)) << para;
        tap("btn_close");
        settle();
    }
}

TEST_F(PopupsTest, LevelUpIgnoresEarlyTapsAndReportsToTheTutorial) {
    player.level = 2;
    player.oil = 50;
    int closed = 0;
    open(route::PersonLevelUp{[&] { ++closed; }});
    settle();
    Input::get().tap({5, 5});
    advance(1);
    EXPECT_EQ(textOf("Text_level_1"), "1");
    EXPECT_EQ(textOf("Text_oil_1"), "40");
    EXPECT_EQ(closed, 0);
    screenshot("level_up");
    Input::get().tap({5, 5});
    settle();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(server.lastSent<pb::DceGuide>().step(), 100);

    player.level = 7;
    player.oil = 3;
    open(route::PersonLevelUp{});
    advance(1.5);
    EXPECT_FALSE(findShown("Text_oil_1"));
    screenshot("level_up_plain");
    tap("Button_close");
    EXPECT_EQ(server.sent<pb::DceGuide>().size(), 1u);

    // A level that the server has since scrambled is told as it stands.
    player.level = INT_MIN;
    open(route::PersonLevelUp{});
    advance(1.5);
    EXPECT_EQ(textOf("Text_level_1"), "-2147483649");
    tap("Button_close");
    EXPECT_EQ(server.sent<pb::DceGuide>().size(), 1u);
}

TEST_F(PopupsTest, ALevelUpWithNewsKeepsItsWayOnOnItsCardClearOfTheResultButtons) {
    // The result screens beneath keep their buttons in a band this high along the bottom.
    constexpr float kResultButtonsTop = 96;
    // One new feature and the one at the next level, then two new features.
    for (const int level : {8, 15}) {
        player.level = level;
        player.oil = 50;
        open(route::PersonLevelUp{});
        advance(1.5);
        ASSERT_TRUE(findShown("P_LV_4") && findShown("Panel_9"));
        const Rect wayOn = findShown("Button_close")->getWorldBox();
        EXPECT_GT(wayOn.y, kResultButtonsTop);
        // On the card, not on a strip over the lines of the result beneath.
        EXPECT_EQ(findShown("news")->getWorldBox().intersection(wayOn), wayOn) << level;
        screenshot(fmt::format("level_up_news_{}", level));
        tap("Button_close");
        settle();
    }
}

TEST_F(PopupsTest, ARankIsCelebratedFromTheSecondOn) {
    player.militaryrank = 1;
    open(route::MilitaryLevelup{});
    advance(1.5);
    EXPECT_FALSE(findShown("Button_close"));
    player.militaryrank = 2;
    open(route::MilitaryLevelup{});
    settle();
    Input::get().tap({5, 5});
    advance(1);
    EXPECT_TRUE(shows("+2%")) << "a tap beside the card before its show is over does nothing";
    screenshot("rank_up");
    Input::get().tap({5, 5});
    settle();
    EXPECT_FALSE(shows("+2%"));
}

// Over the lettering, sparks rise in a loop of fifteen pictures that runs twice a second, and the rays behind it turn
// steadily, once in three seconds.
TEST_F(PopupsTest, ACelebrationsSparksRunRoundAndItsRaysTurnOnceInThreeSeconds) {
    struct Case {
        bool rank;
        const char* holder;
        Vec2 offset;
        const char* rays;
    };
    player.level = 7;
    player.militaryrank = 2;
    for (const Case each :
         {Case{false, "LvUp_02", {-45, 50}, "img_point"}, Case{true, "LvUp_01", {-45, 0}, "Sprite_46"}}) {
        if (each.rank) {
            open(route::MilitaryLevelup{});
        } else {
            open(route::PersonLevelUp{});
        }
        settle();
        Node* holder = findShown(each.holder);
        ASSERT_TRUE(holder && holder->getChildren().size() == 1) << each.holder;
        auto& sparks = dynamic_cast<Sprite&>(*holder->getChildren().front());
        EXPECT_FLOAT_EQ(sparks.getScaleX(), 1.2f) << each.holder;
        EXPECT_EQ(sparks.getPosition(), each.offset) << each.holder;
        std::set<std::string> pictures;
        int changes = 0;
        for (int tick = 0; tick < 120; ++tick) {
            const std::string before = sparks.getPictureName();
            advance(1.0 / 120);
            pictures.insert(sparks.getPictureName());
            changes += sparks.getPictureName() != before;
        }
        EXPECT_EQ(pictures.size(), 15u) << each.holder;
        EXPECT_TRUE(pictures.contains("ui_Effect_levelup_lizi_15.png")) << each.holder;
        EXPECT_NEAR(changes, 30, 1) << each.holder;

        auto& rays = dynamic_cast<Sprite&>(*findShown(each.rays));
        EXPECT_FLOAT_EQ(rays.getScaleX(), .9f) << each.holder;
        EXPECT_EQ(rays.getBlend(), kBlendAdditive) << each.holder;
        const float before = rays.getRotation();
        advance(1);
        EXPECT_NEAR(std::fmod(rays.getRotation() - before + 360, 360), 120, 1) << each.holder;
        tap("Button_close");
        settle();
    }
}

TEST_F(PopupsTest, TheSharePromptNamesBothRewardsAtFirst) {
    player.level = 30;
    open(route::WeChatShare{});
    settle();
    EXPECT_TRUE(shows("首次分享获得100钻石，每日首次分享获得30000金币！"));
    EXPECT_EQ(runShowing("100钻石")->color, Color::rgb(0xFA7E32));
    EXPECT_EQ(runShowing("30000金币")->color, Color::rgb(0xFFFF00));
    EXPECT_EQ(runShowing("30000金币")->fontSize, 20);
    screenshot("share");

    // Each tap asks for a share, and the prompt waits for the player to close it.
    int shares = 0;
    const Subscription listening = EventSystem::get().registerEventListener<event::WECHAT_SHARE>([&] { ++shares; });
    tap("Button_1");
    tap("Button_1");
    settle();
    EXPECT_EQ(shares, 2);
    EXPECT_TRUE(findShown("Button_1"));
    tap("Button_close");
    settle();

    // Once the first share has been rewarded, only the daily gold is left to win.
    player.firstwechatshare = true;
    open(route::WeChatShare{});
    settle();
    EXPECT_TRUE(shows("每日首次分享获得30000金币！"));
    EXPECT_FALSE(shows("100钻石"));
}

}  // namespace
}  // namespace zorvy
