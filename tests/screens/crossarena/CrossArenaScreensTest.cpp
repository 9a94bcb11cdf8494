/*
 * Takes the cross-server arena through its whole season: ladder and challenge, promotion, worship,
 * battle reports, highlights and the position lock. Season times are pushed relative to the
 * current time, which puts the screen into a running or an ended season. The usual path is a
 * player record, the opened screen, the enter reply and then the ladder; tests about the fade push
 * replies while it runs. A challenge scouts the opponent, reads the ladder again and only then
 * sends the attack. Some tests compare screenshots or world positions, because the rule they hold
 * is about what is seen rather than about a value.
 */
#include <fmt/format.h>

#include "components/Install.h"
#include "core/EventSystem.h"
#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawNode.h"
#include "engine/render/ImageTools.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/fleet/FormationData.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/fleet/TankInfo.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/PlayerData.h"
#include "protocol/formation.pb.h"
#include "protocol/mail.pb.h"
#include "protocol/replay.pb.h"
#include "protocol/scout.pb.h"
#include "protocol/ship.pb.h"
#include "routes/ActivityRoutes.h"
#include "routes/ArenaRoutes.h"
#include "screens/crossarena/GlobalArenaFormationLogic.h"
#include "screens/crossarena/GlobalArenaMainLogic.h"
#include "screens/crossarena/GlobalArenaPanels.h"
#include "screens/crossarena/Install.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/Screenshot.h"
#include "ui/screen/SceneHelper.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

class CrossArenaScreensTest : public ScreenTest {
protected:
    CrossArenaScreensTest() {
        installComponents();
        installCrossArena();
        // The regions that opponents carry below are 2, 3 and 4, none of them the player's own
        // zone.
        ServerConfig::get().ZONE = 8;
        player.level = 70;
        player.name = "本人";
        player.cash = 1000;
        GlobalArenaData::get().init();
    }

    /// The player's record within a running season.
    void pushRecord(std::string_view more) {
        // The season began 9000 seconds ago and ends in 90000, with the worship days 9000 seconds
        // longer, so the current time lies well inside. The caller's text is appended as further
        // fields of the message.
        const std::int64_t now = Time::getTime();
        server.push<pb::DseGlobalArenaData>(
            fmt::format("gradelevelid: 201 starttime: {} endtime: {} worshipendtime: {} flushtime: 2 {}", now - 9000,
                        now + 90000, now + 99000, more));
    }

    // The enter reply and the ladder are pushed only once the screen is open, as the server's
    // answers to it. The opponents hold places 41 and 43, so the player's place 42 falls between
    // them. The reference returned is good only while the screen stays open.
    GlobalArenaMainLogic& openArena() {
        open(route::GlobalArenaMain{});
        settle();
        server.push<pb::DseEnterGlobalArena>("isopen: true gradeid: 5 graderank: 42");
        server.push<pb::DseGlobalArenaEnemyList>(R"(
            enemylist { uid: "2100000007" name: "铁血舰长" level: 70 power: 90000 region: 3 gradeid: 5 graderank: 41 }
            enemylist { uid: "2100000008" name: "北海" level: 65 power: 80000 region: 4 gradeid: 5 graderank: 43 })");
        settle();
        return *dynamic_cast<GlobalArenaMainLogic*>(ViewStack::get().getLogicLvByName("GlobalArenaMainLogic").logic);
    }

    /// The main screen in the worship days after a season of band 102, with the champion of band 101 known.
    void openInWorship() {
        // The season ended an hour ago while the worship runs on for 50000 seconds. Champions are
        // given for band 101 but not for the player's own 102, so a test can push those itself or
        // see the panel without them.
        const std::int64_t now = Time::getTime();
        server.push<pb::DseGlobalArenaData>(
            fmt::format("gradelevelid: 102 starttime: {} endtime: {} worshipendtime: {} gradeid: 5 graderank: 42",
                        now - 90000, now - 3600, now + 50000));
        open(route::GlobalArenaMain{});
        settle();
        server.push<pb::DseEnterGlobalArena>("isopen: false gradeid: 5 graderank: 42");
        server.push<pb::DseGlobalArenaChampionData>(
            R"(gradelevelid: 101 championlist { uid: "2100000003" name: "甲" power: 5 head: 11 })");
    }

    // The same two opponents that the opening helper pushes, so a screen that compares the slots
    // finds nothing changed.
    void pushLadder() {
        server.push<pb::DseGlobalArenaEnemyList>(R"(
            enemylist { uid: "2100000007" name: "铁血舰长" level: 70 power: 90000 region: 3 gradeid: 5 graderank: 41 }
            enemylist { uid: "2100000008" name: "北海" level: 65 power: 80000 region: 4 gradeid: 5 graderank: 43 })");
        settle();
    }

    /// From the first card through the formation screen, whose re-read of the opponent finds it unchanged.
    void challengeFirstCard() {
        // The tap asks for the opponent's line-up and the scout reply fills the formation. The
        // battle button then has the ladder read again, and the unchanged ladder pushed last lets
        // the challenge go on to the attack or to the dialog that stops it.
        tap("[3区]铁血舰长");
        settle();
        server.push<pb::DseScoutPlayer>(R"(type: 1 uid: "2100000007")");
        settle();
        tap("btn_battle1");
        settle();
        pushLadder();
    }

    PlayerData& player = PlayerData::get();
};

TEST_F(CrossArenaScreensTest, OnlyTheLeadingPlacesOfAGradeBelowTheTopMayPromote) {
    struct Case {
        int rank, topnum;
        bool promote;
    };
    // Places count from 1 and the last leading place is included: with 40 places, 1 and 40 may
    // promote, 0 and 41 may not. Place 0 means no place yet, and a count of 0 lets nobody through.
    for (const Case each : {Case{0, 40, false}, Case{1, 40, true}, Case{40, 40, true}, Case{41, 40, false},
                            Case{0, 0, false}, Case{1, 0, false}}) {
        EXPECT_EQ(GlobalArenaMainLogic::canPromote(each.rank, each.topnum), each.promote)
            << each.rank << " of " << each.topnum;
    }
}

TEST_F(CrossArenaScreensTest, AnOpenSeasonShowsTheStandingTheLadderAndTheAttempts) {
    pushRecord("gradeid: 5 graderank: 42 attacktime: 3 attackcostnum: 1 score: 30 scoretime: 0");
    GlobalArenaMainLogic& screen = openArena();
    EXPECT_EQ(screen.getPanelType(), GlobalArenaMainLogic::Panel_Challenge);
    EXPECT_EQ(textOf("txt_divisionrank_num"), "42");
    EXPECT_EQ(textOf("txt_battletimes_num"), "3/11");
    EXPECT_EQ(textOf("txt_battlecooldown"), "挑战冷却:----");
    EXPECT_TRUE(shows("[3区]铁血舰长"));
    // The two free refreshes come from the flushtime of 2 that the season record always carries
    // here.
    EXPECT_TRUE(shows("免费2次"));
    // Without a cool-down the timer shows dashes, and the button that clears it is not offered.
    EXPECT_FALSE(findShown("btn_battlecooldown"));
    screenshot("crossarena_main");
}

TEST_F(CrossArenaScreensTest, AScreenAskedForOnAPanelOpensOnItAndKeepsItAfterTheEnterReply) {
    pushRecord("gradeid: 5 graderank: 42");
    GlobalArenaMainLogic::show(GlobalArenaMainLogic::Panel_Shop);
    settle();
    // The enter reply normally brings up the challenge panel; here it must leave the panel that
    // was asked for.
    server.push<pb::DseEnterGlobalArena>("isopen: true gradeid: 5 graderank: 42");
    settle();
    const auto* screen =
        dynamic_cast<GlobalArenaMainLogic*>(ViewStack::get().getLogicLvByName("GlobalArenaMainLogic").logic);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->getPanelType(), GlobalArenaMainLogic::Panel_Shop);
    EXPECT_TRUE(findShown("Panel_shop"));
    EXPECT_FALSE(findShown("Panel_arenaleft"));
}

TEST_F(CrossArenaScreensTest, TheScreenFadesInAsOneStillPictureOfTheWindow) {
    pushRecord("gradeid: 5 graderank: 42");
    open(route::GlobalArenaMain{});
    // A single frame, because settling would run past the fade that is to be observed.
    nextFrame();
    auto* screen = dynamic_cast<GlobalArenaMainLogic*>(ViewStack::get().getLogicLvByName("GlobalArenaMainLogic").logic);
    ASSERT_TRUE(screen);
    Node& view = screen->getView();
    // The picture is added beside the view under the same parent, so it is looked for among the
    // view's siblings.
    const auto still = [&view]() -> RenderTexture* {
        for (const Ref<Node>& child : view.getParent()->getChildren()) {
            if (auto* picture = dynamic_cast<RenderTexture*>(child.get())) return picture;
        }
        return nullptr;
    };
    ASSERT_TRUE(still());
    // The view itself is hidden while its picture fades, otherwise both would be drawn over each
    // other.
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(still()->getContentSize(), Director::get().getWinSize());
    advance(0.2);
    ASSERT_TRUE(still());
    // After 0.2 seconds the picture is about half faded in. The bounds are wide, so the check
    // holds for slightly different frame steps.
    EXPECT_GT(still()->getOpacity(), 60);
    EXPECT_LT(still()->getOpacity(), 200);
    advance(0.25);
    // At 0.45 seconds in all the picture must have been removed and the real view shown in its
    // place.
    EXPECT_FALSE(still());
    EXPECT_TRUE(view.isVisible());
}

/// The still picture that the screen comes and goes as, while it is there.
RenderTexture* stillOf(const Node& view) {
    for (const Ref<Node>& child : view.getParent()->getChildren()) {
        if (auto* picture = dynamic_cast<RenderTexture*>(child.get())) return picture;
    }
    // No picture means that no fade is running, which the tests below read as its end.
    return nullptr;
}

/// How many pixels of two shots of one size differ by more than a few steps in a channel, within a box in window
/// coordinates.
int pixelsApart(const Image& one, const Image& other, const Rect& box) {
    // The box is in window units and the shots are in pixels, so its edges are scaled first. Both
    // shots must have the same size, and the box must lie within them.
    const float scale = Director::get().getPixelScale();
    int apart = 0;
    for (int y = static_cast<int>(box.y * scale); y < static_cast<int>(box.top() * scale); ++y) {
        for (int x = static_cast<int>(box.x * scale); x < static_cast<int>(box.right() * scale); ++x) {
            // Shots are stored from the top row down, while window y grows upwards. In a shot 640
            // pixels high, y 0 is therefore row 639. Each pixel takes four values.
            const std::size_t at = 4 * (static_cast<std::size_t>(one.height - 1 - y) * one.width + x);
            // Compares the three colour channels and leaves out the fourth value.
            for (std::size_t channel = 0; channel < 3; ++channel) {
                if (std::abs(one.pixels[at + channel] - other.pixels[at + channel]) > 32) {
                    ++apart;
                    // Leaves after the first channel that differs, so that a pixel counts once and
                    // not up to three times.
                    break;
                }
            }
        }
    }
    return apart;
}

// A first visit holds no enter record, so every panel waits for it; it comes while the screen fades in, and the
// picture that fades shows it, where it used to stay an empty frame until the fade ended and the body came at once.
TEST_F(CrossArenaScreensTest, TheBodyThatComesWhileTheScreenFadesInFadesInWithIt) {
    pushRecord("gradeid: 5 graderank: 42");
    open(route::GlobalArenaMain{});
    nextFrame();
    EXPECT_FALSE(findShown("Panel_arenaleft"));
    // Both replies come while the screen fades in, one frame after it opened, so the body has to
    // find its way into the picture that is already fading.
    server.push<pb::DseEnterGlobalArena>("isopen: true gradeid: 5 graderank: 42");
    server.push<pb::DseGlobalArenaEnemyList>(
        R"(enemylist { uid: "2100000007" name: "铁血舰长" level: 70 power: 90000 region: 3 gradeid: 5 graderank: 41 })");
    advance(0.15);
    auto* screen = dynamic_cast<GlobalArenaMainLogic*>(ViewStack::get().getLogicLvByName("GlobalArenaMainLogic").logic);
    ASSERT_TRUE(screen);
    Node& view = screen->getView();
    RenderTexture* still = stillOf(view);
    ASSERT_TRUE(still) << "it is still fading in";
    EXPECT_LT(still->getOpacity(), 200);

    // The fading picture, seen whole, against the screen itself at the same moment.
    const auto opacity = still->getOpacity();
    still->setOpacity(255);
    const Image faded = takeScreenshot();
    // Swaps the picture for the view to take the second shot without letting any time pass between
    // the two.
    still->setVisible(false);
    view.setVisible(true);
    const Image live = takeScreenshot();
    ASSERT_TRUE(findShown("Panel_arenaleft"));
    // The grade's figures and the lock button, which stand still, unlike the cards that glide in.
    std::vector<Rect> figures;
    for (const char* name : {"txt_divisionrank_num", "txt_ratio_num", "Button_Lock_1", "btn_refresh"}) {
        // Measured while the view is visible, because nodes of a hidden view are not found as
        // shown.
        figures.push_back(findShown(name)->getWorldBox());
    }
    view.setVisible(false);
    still->setVisible(true);
    still->setOpacity(opacity);
    for (const Rect& box : figures) {
        // A box without real area would make the pixel count meaningless, as no pixels could ever
        // differ in it.
        EXPECT_GT(box.width * box.height, 100);
        // Fewer than ten differing pixels leave room for edges that are smoothed differently in
        // the two drawings.
        EXPECT_LT(pixelsApart(faded, live, box), 10) << box.x << "," << box.y;
    }

    advance(0.3);
    EXPECT_FALSE(stillOf(view));
    EXPECT_TRUE(view.isVisible());
}

// The last frame of the fade is the screen that follows: the harbour, which stays drawn beneath the screen for a
// moment after it opens, goes as the fade goes on rather than all at once, and the ladder's cards that the records
// fill meanwhile stand in the fading picture as they are arranged once the screen shows.
TEST_F(CrossArenaScreensTest, TheLastFrameOfTheFadeIsTheScreenThatFollows) {
    // A white area on the base layer stands in for the harbour. White is the strongest contrast,
    // so any of it that still shines through at the end of the fade is seen in the shots.
    SceneHelper::get().getLayer(BASE_SCENE).add<DrawNode>().drawRect({.width = 4000, .height = 4000}, palette::white);
    pushRecord("gradeid: 5 graderank: 42");
    open(route::GlobalArenaMain{});
    nextFrame();
    server.push<pb::DseEnterGlobalArena>("isopen: true gradeid: 5 graderank: 42");
    server.push<pb::DseGlobalArenaEnemyList>(
        R"(enemylist { uid: "2100000007" name: "铁血舰长" level: 70 power: 90000 region: 3 gradeid: 5 graderank: 41 })");
    // Late in the fade: the picture must still be there, yet with an opacity above 200, so the
    // first shot is close to its last frame.
    advance(0.35);
    auto* screen = dynamic_cast<GlobalArenaMainLogic*>(ViewStack::get().getLogicLvByName("GlobalArenaMainLogic").logic);
    ASSERT_TRUE(screen);
    RenderTexture* still = stillOf(screen->getView());
    ASSERT_TRUE(still) << "it is still fading in";
    ASSERT_GT(still->getOpacity(), 200);
    const Image fading = takeScreenshot();
    advance(0.2);
    ASSERT_FALSE(stillOf(screen->getView()));
    const Image shown = takeScreenshot();
    const float scale = Director::get().getPixelScale();
    for (const char* name :
         {"txt_divisionrank_num", "txt_ratio_num", "Button_Lock_1", "btn_refresh", "txt_divisionrank"}) {
        const Rect box = findShown(name)->getWorldBox();
        // Up to a twentieth of the box may differ, as the picture is not quite opaque yet. A box
        // of 100 by 20 at scale 1 has 2000 pixels, so the limit is 100.
        EXPECT_LT(pixelsApart(fading, shown, box), box.width * box.height * scale * scale / 20) << name;
    }
}

// The home screen, which the arena came in over, comes back beneath it as it fades out, rather than the arena fading
// to black and the home coming at once when it has gone.
TEST_F(CrossArenaScreensTest, WhatTheScreenLeavesComesBackAsItFadesOut) {
    const GlobalArenaMainLogic& arena = openArena();
    const Heard<event::MainUI_PageLeaving> leavings;
    tap("btn_exit");
    ASSERT_EQ(leavings.size(), 1u);
    // The event must name the page that leaves and come right with the tap, before the fade has
    // run, so that the home screen can return beneath it.
    EXPECT_EQ(leavings[0].page, &arena);
    advance(1);
    EXPECT_FALSE(ViewStack::get().getLogicLvByName("GlobalArenaMainLogic").logic);
    // Still one event after the screen has gone: its removal does not announce the leaving a
    // second time.
    EXPECT_EQ(leavings.size(), 1u);
}

TEST_F(CrossArenaScreensTest, AScreenTakenHomeWhileItFadesOutLeavesNoPictureBehind) {
    // Holds the layer by a counted reference, so that its children can still be looked at after
    // the screen has left it.
    const Ref<Node> layer = openArena().getView().getParent();
    tap("btn_exit");
    // Only a part of the fade has passed when the call to go home clears the pages, so the
    // picture's own end never comes in the normal way.
    advance(0.1);
    postEvent(event::MenuOpt_ClearVO{});
    advance(1);
    EXPECT_FALSE(ViewStack::get().getLogicLvByName("GlobalArenaMainLogic").logic);
    for (const Ref<Node>& child : layer->getChildren()) EXPECT_FALSE(dynamic_cast<RenderTexture*>(child.get()));
}

TEST_F(CrossArenaScreensTest, TheSeasonCountdownLeavesWithItsCaption) {
    const std::int64_t now = Time::getTime();
    server.push<pb::DseGlobalArenaData>(
        fmt::format("gradelevelid: 201 starttime: {} endtime: {} worshipendtime: {} gradeid: 5 graderank: 42",
                    now - 9000, now + 30, now + 9000));
    openArena();
    EXPECT_TRUE(shows("赛季剩余"));
    advance(31);
    EXPECT_FALSE(shows("赛季剩余"));
}

TEST_F(CrossArenaScreensTest, TheLeadingPlacesSparkleAndTheTopGradesWearALivelyBadge) {
    pushRecord("gradeid: 5 graderank: 3");
    GlobalArenaMainLogic& screen = openArena();
    // Looks the emitter up in the screen's whole tree, because the test needs it also when it is
    // not active and gives null if there is none.
    const auto sparks = [&screen](std::string_view name) {
        return dynamic_cast<ParticleSystem*>(screen.getView().findChild(name));
    };
    ASSERT_TRUE(sparks("particle_division_1") && sparks("particle_division_2"));
    // Either of the two may be burning at this moment, so one active emitter is enough here, while
    // further down both must be out.
    EXPECT_TRUE(sparks("particle_division_1")->isActive() || sparks("particle_division_2")->isActive());
    EXPECT_TRUE(findShown("txt_promotion_effet"));

    pushRecord("gradeid: 13 graderank: 20");
    settle();
    EXPECT_FALSE(sparks("particle_division_1")->isActive() || sparks("particle_division_2")->isActive());
    for (const char* name : {"particle_fire", "particle_chibang"}) {
        ParticleSystem* badge = sparks(name);
        ASSERT_TRUE(badge) << name;
        // The badge carries half the particles of its effect file. The file is loaded a second
        // time for the full number, so the check follows the effect if that is changed.
        EXPECT_EQ(
            badge->getTotalParticles() * 2,
            ParticleSystem(badge->getName() == "particle_fire" ? "Energywar/chuanqi_fire" : "Energywar/chuanqi_wings")
                .getTotalParticles())
            << name;
    }
}

TEST_F(CrossArenaScreensTest, TheGradeIconOpensThePromotionOrItsExplanationInEveryGrade) {
    struct Case {
        int grade, rank;
        const char* opens;
    };
    GlobalArenaMainLogic* screen = nullptr;
    // The two top grades wear a badge in the icon's place; a tap there reaches the icon as in the grades below.
    for (const Case each : {Case{5, 3, "GlobalArenaPromotionLogic"}, Case{5, 160, "GlobalArenaPromotionIntro"},
                            Case{12, 3, "GlobalArenaPromotionLogic"}, Case{12, 40, "GlobalArenaPromotionIntro"},
                            Case{13, 20, "GlobalArenaPromotionIntro"}}) {
        pushRecord(fmt::format("gradeid: {} graderank: {}", each.grade, each.rank));
        // The screen opens once, after the first record exists; the later cases only push a new
        // record into the open screen, as happens when a grade changes.
        if (!screen) screen = &openArena();
        settle();
        tap("panel_division_special");
        settle();
        BaseLogic* opened = ViewStack::get().getLogicLvByName(each.opens).logic;
        ASSERT_TRUE(opened) << each.opens << " in grade " << each.grade << " place " << each.rank;
        // Both are pages of their own, over the arena.
        EXPECT_TRUE(opened->fullScene) << each.opens;
        // Closed before the next case, as this page covers the arena and would take the next tap
        // on the icon.
        opened->closeView();
        settle();
        if (each.grade == 12 && each.rank == 3) screenshot("crossarena_badge_12_promotion");
    }
}

TEST_F(CrossArenaScreensTest, ACoolDownBlocksTheChallengeUntilItIsCleared) {
    pushRecord("gradeid: 5 graderank: 42 attacktime: 3 attackcd: 300 attackenable: true");
    openArena();
    EXPECT_TRUE(findShown("btn_battlecooldown"));
    EXPECT_NE(textOf("txt_battlecooldown"), "挑战冷却:----");
    // Forgets the requests sent so far, so that the empty list of attacks below speaks for this
    // challenge alone.
    server.clearSent();
    challengeFirstCard();
    EXPECT_TRUE(shows("挑战冷却中"));
    EXPECT_TRUE(server.sent<pb::DceGlobalArenaAttack>().empty());
    tap("确 认");
    settle();
    // Type 2 clears the cool-down. The same message with type 1 buys an attempt, as the test
    // without attempts expects.
    EXPECT_EQ(server.lastSent<pb::DceGlobalArenaBuy>().type(), 2);
    server.push<pb::DseGlobalArenaBuy>("res: 0");
    EXPECT_TRUE(shows("清除挑战冷却成功"));
}

TEST_F(CrossArenaScreensTest, AFullMineABlockedChallengeAndItsPriceTakeTheRulesColours) {
    constexpr Color red{255, 0, 0};
    pushRecord("gradeid: 5 graderank: 42 attacktime: 3 attackcd: 300 attackenable: true");
    openArena();
    // The normal colour is read from the label, not written down, so that the test also shows the
    // number returning to exactly this colour.
    const Color calm = dynamic_cast<Label&>(*findShown("txt_heranliao_num")).getTextColor();
    EXPECT_NE(calm, red);
    // Far more than the mine holds, which turns the number red; the score of 0 afterwards must
    // turn it back.
    GlobalArenaData::get().setMineData({.score = 1000000});
    settle();
    EXPECT_EQ(dynamic_cast<Label&>(*findShown("txt_heranliao_num")).getTextColor(), red);
    GlobalArenaData::get().setMineData({.score = 0});
    settle();
    EXPECT_EQ(dynamic_cast<Label&>(*findShown("txt_heranliao_num")).getTextColor(), calm);

    EXPECT_EQ(dynamic_cast<Label&>(*findShown("txt_battlecooldown")).getTextColor(), red);
    tap("btn_battlecooldown");
    settle();
    // The price is worked out by the game's own rule for 300 seconds, so the test looks for the
    // run of text that holds it and checks only its colour.
    const std::optional<TextRun> price = runShowing(fmt::format("{}钻石", GlobalArenaManager::getClearCDCost(300)));
    ASSERT_TRUE(price) << "the clearing price";
    EXPECT_EQ(price->color, (Color{255, 193, 0}));
    const std::optional<TextRun> perMinute = runShowing("1");
    ASSERT_TRUE(perMinute);
    EXPECT_EQ(perMinute->color, palette::white);
}

TEST_F(CrossArenaScreensTest, WithoutAttemptsTheChallengeOffersToBuyOne) {
    // No attempts are left and no cool-down is running, so the shortage is the one thing that can
    // stop this challenge.
    pushRecord("gradeid: 5 graderank: 42 attacktime: 0");
    openArena();
    challengeFirstCard();
    EXPECT_TRUE(shows("挑战次数不足"));
    tap("确 认");
    settle();
    EXPECT_EQ(server.lastSent<pb::DceGlobalArenaBuy>().type(), 1);
}

TEST_F(CrossArenaScreensTest, ASwitchedOffFeatureClosesTheScreenOnce) {
    pushRecord("gradeid: 5 graderank: 42");
    openArena();
    pushRecord("gradeid: 5 graderank: 42 isopen: false");
    // The second record arrives while the first one is already closing the screen, and must not
    // start closing it again.
    pushRecord("gradeid: 5 graderank: 42 isopen: false");
    advance(1);
    EXPECT_FALSE(ViewStack::get().getLogicLvByName("GlobalArenaMainLogic").logic);
}

TEST_F(CrossArenaScreensTest, ChallengesMayStartFromTheWindowsFirstMinuteToBeforeItsLast) {
    struct Case {
        int hour, minute;
        bool open;
    };
    // The window is 9:00 to 22:30 with its start included and its end excluded: 22:29 is the last
    // minute in which a challenge may start.
    for (const Case each : {Case{8, 59, false}, Case{9, 0, true}, Case{22, 29, true}, Case{22, 30, false}}) {
        EXPECT_EQ(GlobalArenaFormationLogic::isInChallengeWindow(each.hour, each.minute), each.open)
            << each.hour << ":" << each.minute;
    }
}

TEST_F(CrossArenaScreensTest, AnOpponentWhoseSlotChangedHandsMustBeChosenAgain) {
    pushRecord("gradeid: 5 graderank: 42 attacktime: 3");
    openArena();
    tap("[3区]铁血舰长");
    settle();
    server.push<pb::DseScoutPlayer>(R"(type: 1 uid: "2100000007")");
    settle();
    server.clearSent();
    tap("btn_battle1");
    settle();
    // Places 41 and 43 stay, but other players hold them now. The chosen slot was 41, so its new
    // holder is the player ending in 99.
    const char* newcomers = R"(
        enemylist { uid: "2100000099" name: "新人" level: 60 power: 1000 gradeid: 5 graderank: 41 }
        enemylist { uid: "2100000098" name: "新人" level: 60 power: 1000 gradeid: 5 graderank: 43 })";
    server.push<pb::DseGlobalArenaEnemyList>(newcomers);
    settle();
    // The attack is held back and the new holder is scouted instead, so that nobody is attacked
    // whose line-up was not on the screen.
    EXPECT_TRUE(server.sent<pb::DceGlobalArenaAttack>().empty());
    const std::string scouted = server.lastSent<pb::DceScoutPlayer>().uid();
    EXPECT_EQ(scouted, "2100000099");
    server.push<pb::DseScoutPlayer>(fmt::format(R"(type: 1 uid: "{}")", scouted));
    settle();
    tap("btn_battle1");
    settle();
    // The same ladder again: on this second try the slot has not changed hands, and the attack
    // goes out to the player scouted.
    server.push<pb::DseGlobalArenaEnemyList>(newcomers);
    settle();
    EXPECT_EQ(server.lastSent<pb::DceGlobalArenaAttack>().uid(), scouted);
}

TEST_F(CrossArenaScreensTest, AGuardsLineUpComesFromTheTablesWithoutScouting) {
    pushRecord("gradeid: 5 graderank: 42 attacktime: 3");
    openArena();
    // A guard has a short uid and comes with neither name nor level, so its name on the card must
    // come from the tables.
    server.push<pb::DseGlobalArenaEnemyList>(R"(enemylist { uid: "1010001" gradeid: 5 graderank: 41 })");
    settle();
    server.clearSent();
    tap("能源守卫");
    settle();
    // The line-up is on the screen although no scout request was sent and none was answered.
    EXPECT_TRUE(server.sent<pb::DceScoutPlayer>().empty());
    EXPECT_EQ(textOf("txt_positiondes"), "对手阵型");
    EXPECT_TRUE(findShown("card"));
    EXPECT_EQ(textOf("txt_grab_num1"), "100");
    screenshot("crossarena_formation_guard");
    tap("btn_switch1");
    EXPECT_EQ(textOf("txt_positiondes"), "我方阵型");
}

// A guard has no level: its power follows right below its name, which stands where the player's own does.
TEST_F(CrossArenaScreensTest, AGuardsCardClosesUpWhereALevelWouldBe) {
    pushRecord("gradeid: 5 graderank: 42 attacktime: 3");
    openArena();
    server.push<pb::DseGlobalArenaEnemyList>(R"(enemylist { uid: "1010001" gradeid: 5 graderank: 41 })");
    settle();
    // How high the name and the power stand in the card that shows the text.
    const auto lines = [this](std::string_view shown) {
        const Node* card = findShown(shown);
        while (card && card->getName() != "Panel_card") card = card->getParent();
        // With no such card both heights are 0, and the comparisons below fail instead of reading
        // through null.
        if (!card) return std::pair{0.F, 0.F};
        const float bottom = card->getWorldBox().y;
        return std::pair{card->findChild("txt_name")->getWorldBox().y - bottom,
                         card->findChild("txt_power_num")->getWorldBox().y - bottom};
    };
    const auto [guardName, guardPower] = lines("能源守卫");
    // The ladder holds only the guard by now, so the level 70 can only be on the player's own
    // card, which serves as the measure.
    const auto [playerName, playerPower] = lines("Lv.70");
    const float levelLine = findShown("Lv.70")->getWorldBox().height;
    EXPECT_NEAR(guardName, playerName, 2);
    // The power moves up by the height of the level line and 4 units of spacing. If a player's
    // name stood 60 above the power and the level line were 20 high, the guard's distance would be
    // 36.
    EXPECT_NEAR(guardName - guardPower, playerName - playerPower - levelLine - 4, 1);

    // The same card, given a player, opens up again for the level.
    server.push<pb::DseGlobalArenaEnemyList>(
        R"(enemylist { uid: "2100000008" name: "北海" level: 65 power: 80000 region: 4 gradeid: 5 graderank: 41 })");
    settle();
    EXPECT_EQ(lines("[4区]北海"), lines("Lv.70"));
}

TEST_F(CrossArenaScreensTest, PlacesBeyondAShortLineUpStayEmptyAfterALookAtTheOwnTeam) {
    // Lowered from the fixture's 70, so that the own team is looked at with the fewest places
    // open.
    player.level = 1;
    // The fixture does not initialise these three models. They have to be ready before the ships
    // and the formation are pushed into them.
    ScoutPlayerData::get().init();
    TankInfo::get().init();
    FormationData::get().init();
    server.push<pb::DseTankList>(R"(tanklist { id: "a" tankid: 42200 level: 3 } tanklist { id: "b" tankid: 12100 }
                                    tanklist { id: "c" tankid: 42200 } tanklist { id: "d" tankid: 12100 })");
    server.push<pb::DseFormation>(R"(formationlist { teamid: 1 tanklist: ["a", "b", "c", "d"] })");
    pushRecord("gradeid: 5 graderank: 42 attacktime: 3");
    openArena();
    tap("[3区]铁血舰长");
    settle();
    // Two ships against the four of the own team, so places 3 and 4 are the ones that could keep a
    // card from the other side.
    server.push<pb::DseScoutPlayer>(R"(type: 1 uid: "2100000007"
                                       tanklist { id: "x" tankid: 42200 level: 9 } tanklist { id: "y" tankid: 12100 })");
    settle();
    tap("btn_switch1");
    EXPECT_TRUE(findShown("place_4")->child("card").isVisible()) << "the own team fills four places";
    // Back to the opponent after the own team was drawn into the same ten places. What the own
    // team filled or locked must be cleared again.
    tap("btn_switch2");
    const auto shown = [this](std::string_view place, std::string_view part) {
        return findShown(place)->child(part).isVisible();
    };
    for (const char* place : {"place_1", "place_2"}) EXPECT_TRUE(shown(place, "card")) << place;
    for (const char* place : {"place_3", "place_4"}) EXPECT_FALSE(shown(place, "card")) << place;
    for (const char* place : {"place_9", "place_10"}) EXPECT_FALSE(shown(place, "img_lock")) << place;
}

TEST_F(CrossArenaScreensTest, AfterTheAttackIsSentTheChallengeTakesNoTapsForThreeSecondsAndKeepsItsLook) {
    pushRecord("gradeid: 5 graderank: 42 attacktime: 3");
    openArena();
    challengeFirstCard();
    ASSERT_EQ(server.sent<pb::DceGlobalArenaAttack>().size(), 1U);
    const auto& challenge = dynamic_cast<const Button&>(*findShown("btn_battle1"));
    // Disabled yet bright: repeated taps are swallowed, but the button does not grey out for the
    // player.
    EXPECT_FALSE(challenge.isEnabled());
    EXPECT_TRUE(challenge.isBright());
    // Just beyond the three seconds, when the button must take taps again without any reply from
    // the server.
    advance(3.1);
    EXPECT_TRUE(challenge.isEnabled());
    EXPECT_TRUE(challenge.isBright());
}

TEST_F(CrossArenaScreensTest, AGuardWhoNowHoldsTheSlotShowsItsLineUpAndFuelAtOnce) {
    ScoutPlayerData::get().init();
    pushRecord("gradeid: 5 graderank: 42 attacktime: 3");
    openArena();
    tap("[3区]铁血舰长");
    settle();
    std::string fleet;
    // Ten ships fill all ten places, so each place that the guard leaves empty must visibly lose
    // its card.
    for (int ship = 1; ship <= 10; ++ship) fleet += fmt::format(R"( tanklist {{ id: "s{}" tankid: 42200 }})", ship);
    server.push<pb::DseScoutPlayer>(R"(type: 1 uid: "2100000007")" + fleet);
    settle();
    ASSERT_TRUE(findShown("place_10")->child("card").isVisible());
    const std::string playersFuel = textOf("txt_grab_num1");
    tap("btn_battle1");
    settle();
    server.push<pb::DseGlobalArenaEnemyList>(R"(
        enemylist { uid: "1010001" gradeid: 5 graderank: 41 }
        enemylist { uid: "2100000008" name: "北海" level: 65 power: 80000 region: 4 gradeid: 5 graderank: 43 })");
    settle();
    EXPECT_TRUE(server.sent<pb::DceGlobalArenaAttack>().empty());
    // Makes sure that the player's figure was not 100 already; otherwise the next check would pass
    // without any change on the screen.
    ASSERT_NE(playersFuel, "100");
    EXPECT_EQ(textOf("txt_grab_num1"), "100");
    const std::vector<int> guards = GlobalArenaManager::getNpcFormationList("1010001");
    ASSERT_EQ(guards.size(), 10U);
    for (int place = 1; place <= 10; ++place) {
        // A place in the guard's list with 0 is empty. The list counts from 0 and the places from
        // 1, hence the shift by one.
        EXPECT_EQ(findShown(fmt::format("place_{}", place))->child("card").isVisible(), guards[place - 1] > 0) << place;
    }
}

TEST_F(CrossArenaScreensTest, TheBuyDialogCountsTheAttemptsBoughtTodayInTimes) {
    pushRecord("gradeid: 5 graderank: 42 attacktime: 0 attackcostnum: 2");
    openArena();
    challengeFirstCard();
    ASSERT_TRUE(shows("挑战次数不足"));
    std::vector<std::string> line;
    // The sentence is made of several labels side by side. Reading the visible ones in child order
    // shows that the number stands between its words and that no other unit follows.
    for (const Ref<Node>& part : findShown("Text_buy_1")->getParent()->getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(part.get()); label && label->isVisible()) {
            line.push_back(label->getString());
        }
    }
    EXPECT_THAT(line, testing::ElementsAre("今日已购买", "2", "次"));
}

TEST_F(CrossArenaScreensTest, PromotionCardsFollowTheRepliesAndGuardsAreNotRedrawn) {
    pushRecord("gradeid: 5 graderank: 3 attacktime: 3");
    openArena();
    player.gold = 100000;
    server.clearSent();
    tap("img_division");
    settle();
    EXPECT_EQ(server.lastSent<pb::DceGlobalArenaChallengeData>().type(), 2);
    // The page opens without cards, as nothing is known about the opponents until the replies
    // come.
    EXPECT_FALSE(findShown("ProjectNode1"));
    // The replies come one at a time, and each fills the card of its tagid, without waiting for
    // the other two.
    for (int slot = 1; slot <= 3; ++slot) {
        server.push<pb::DseGlobalArenaChallengeData>(
            fmt::format(R"(tagid: {} playerdate {{ uid: "101000{}" gradeid: 6 graderank: {} }})", slot, slot, slot));
        settle();
        EXPECT_TRUE(findShown(fmt::format("ProjectNode{}", slot))) << slot;
    }
    EXPECT_TRUE(shows("能源守卫"));
    screenshot("crossarena_promotion");
    server.clearSent();
    tap("btn");
    settle();
    EXPECT_TRUE(shows("对手均为守卫级别，无需刷新。"));
    // All three opponents are guards, so a refresh could bring nothing new and is turned down
    // before any request is sent.
    EXPECT_TRUE(server.sent<pb::DceGlobalArenaChallengeData>().empty());
    tap("确定");
    settle();

    tap("ProjectNode2");
    settle();
    // The formation screen is the same one the ladder uses, and this flag tells the challenge
    // which of the two it came from.
    EXPECT_TRUE(GlobalArenaData::get().isChallengeFromPromotion);
    EXPECT_TRUE(findShown("btn_battle1"));
}

TEST_F(CrossArenaScreensTest, AReportsAgeAndReplayFollowItsTimeAndItsPlaceAmongTheNewest) {
    struct Case {
        std::int64_t elapsed;
        std::string text;
    };
    // The largest unit wins: 3 days and 5 hours show as 3 days, and 7 days is the most ever shown,
    // also for 10. Below a day, 7500 seconds give 2 hours and 5 minutes; a time in the future
    // gives no text.
    for (const Case& each : {Case{3 * 86400 + 5 * 3600, "3日之前"}, Case{10 * 86400, "7日之前"},
                             Case{7 * 86400, "7日之前"}, Case{-5, ""}, Case{2 * 3600 + 300, "2时5分之前"}}) {
        EXPECT_EQ(battleAgeText(each.elapsed), each.text) << each.elapsed;
    }

    // The reports hold the uids of both sides, and the player's own uid decides which are attacks
    // and which are defences.
    player.userid = "2100000001";
    pushRecord("gradeid: 5 graderank: 42");
    openArena();
    const std::int64_t now = Time::getTime();
    std::string mails = "type: 3";
    // Five attacks and, as the sixth and oldest, one defence. The times go back by a minute each,
    // so the defence falls outside the five newest.
    for (int i = 0; i < 6; ++i) {
        const bool defence = i == 5;
        mails += fmt::format(
            R"( maillist {{ id: "m{}" time: {} paramlist: ["{}", "甲", "乙", "{}", "{}", "11", "12", "3", "4", "5", "9", "5", "8", "40", "70", "71", "1000", "2000", "0", "0"] }})",
            i, now - 60 * (i + 1), defence ? "0" : "1", defence ? "2100000005" : "2100000001",
            defence ? "2100000001" : "2100000005");
    }
    server.push<pb::DseMailList>(mails);
    server.clearSent();
    tap("btn_battlelog");
    settle();
    EXPECT_FALSE(server.sent<pb::DceReadMailList>().empty());
    server.push<pb::DseReadMailList>("");
    settle();
    EXPECT_TRUE(shows("防守胜利"));
    // The reports open on the defences, where the one report is too old for a replay and so has no
    // button.
    EXPECT_FALSE(findShown("button_battle"));
    tap("CheckBox_1");
    settle();
    EXPECT_TRUE(shows("进攻胜利"));
    screenshot("crossarena_reports");
    std::vector<std::pair<bool, int>> battles;
    // The subscription lasts as long as this object, so it is held until the end of the test
    // although nothing else uses it.
    const Subscription replays = EventSystem::get().registerEventListener<event::Battle_GlobalArena_Start>(
        [&](const event::Battle_GlobalArena_Start& start) {
            battles.emplace_back(start.extras.fromLog, start.battleStart->star());
        });
    // The cells out of view are drawn too: the first row's button is the highest of them that lies on the screen.
    const Node* first = nullptr;
    // Several rows have a button of this name, so the tree is searched for the highest one below
    // the window's top edge at 640, and the tap goes to its position and not to its name.
    const std::function<void(const Node&)> search = [&](const Node& node) {
        const float y = node.getWorldBox().center().y;
        if (node.getName() == "button_battle" && node.isShown() && y < 640 &&
            (!first || y > first->getWorldBox().center().y)) {
            first = &node;
        }
        for (const Ref<Node>& child : node.getChildren()) search(*child);
    };
    search(Director::get().getScene());
    ASSERT_TRUE(first);
    Input::get().tap(first->getWorldBox().center());
    nextFrame();
    settle();
    EXPECT_EQ(server.lastSent<pb::DceMailBattleReply>().type(), 3);
    // A refusal, and a report whose battle has gone, play nothing.
    for (const char* gone : {R"(res: 2 info { } attacker { name: "我" camp: 1 } defender { name: "乙" })",
                             R"(res: 0 attacker { name: "我" camp: 1 } defender { name: "乙" })",
                             R"(res: 0 info { } attacker { name: "我" } defender { name: "乙" })"}) {
        server.push<pb::DseMailBattleReply>(gone);
        EXPECT_TRUE(shows("该战报已失效")) << gone;
        // Lets the toast go away before the next reply; the words are the same each time, so an
        // old one would pass for the new.
        advance(3);
    }
    EXPECT_TRUE(battles.empty());
    // A report answered with 0 or below is played.
    for (const int played : {-1, 0}) {
        server.push<pb::DseMailBattleReply>(
            fmt::format(R"(res: {} info {{ }} attacker {{ name: "我" camp: 1 }} defender {{ name: "乙" }})", played));
    }
    // Both replies start a battle, marked as coming from the log and with three stars.
    EXPECT_THAT(battles, testing::ElementsAre(std::pair(true, 3), std::pair(true, 3)));
}

TEST_F(CrossArenaScreensTest, AnUnreadDefenceReportPutsARedDotOnTheReportsButton) {
    // Wide enough for the dot to lie beside the reports, not under their red close button.
    Director::get().setWinSize({1136, 640});
    player.userid = "2100000001";
    pushRecord("gradeid: 5 graderank: 42");
    openArena();
    const auto reports = [](const char* attacker, const char* defender, bool readed) {
        return fmt::format(
            R"(type: 3 maillist {{ id: "m1" time: 5 readed: {} paramlist: ["1", "甲", "乙", "{}", "{}"] }})", readed,
            attacker, defender);
    };
    // Absent, hidden or not a picture all count as no dot.
    const auto dotShown = [this] { return dynamic_cast<Sprite*>(findShown("battlelog_notice")) != nullptr; };
    server.push<pb::DseMailList>(reports("2100000009", "2100000001", false));
    settle();
    EXPECT_TRUE(dotShown()) << "someone attacked the player";
    // Swapping the two uids turns the same unread report into the player's own attack, which needs
    // no notice.
    server.push<pb::DseMailList>(reports("2100000001", "2100000009", false));
    settle();
    EXPECT_FALSE(dotShown()) << "the player's own attack";
    server.push<pb::DseMailList>(reports("2100000009", "2100000001", true));
    settle();
    EXPECT_FALSE(dotShown()) << "a defence already read";

    // Opening the reports reads them, so the picture of the screen beneath them has no dot either.
    server.push<pb::DseMailList>(reports("2100000009", "2100000001", false));
    settle();
    ASSERT_TRUE(dotShown());
    // The position is kept now, since the dot is to be gone once the reports are open and only the
    // pixels at its place can be checked then.
    const Vec2 dot = findShown("battlelog_notice")->getWorldBox().center();
    const auto redAtDot = [&] {
        const Image shot = takeScreenshot();
        const float scale = Director::get().getPixelScale();
        const Color seen =
            colorAt(shot, static_cast<int>(dot.x * scale), shot.height - 1 - static_cast<int>(dot.y * scale));
        // Red outweighs green and blue together only in a clearly red pixel: 200, 50, 50 passes,
        // while white, with 255 against 510, does not.
        return seen.r > seen.g + seen.b;
    };
    ASSERT_TRUE(redAtDot());
    tap("btn_battlelog");
    settle();
    ASSERT_TRUE(ViewStack::get().getLogicLvByName("GlobalArenaBattleLog").logic);
    // The reports stand over a picture of the arena, so this looks at the pixels: the dot must
    // have been taken off before that picture was made.
    EXPECT_FALSE(redAtDot());
}

TEST_F(CrossArenaScreensTest, TheWorshipPanelPagesTheBandsAndWorshipsOnlyFromItsOwn) {
    openInWorship();
    // Completes the player's own band with two champions, a player and a guard. Together with band
    // 101 there are now two pages to turn.
    server.push<pb::DseGlobalArenaChampionData>(
        R"(gradelevelid: 102 championlist { uid: "2100000004" name: "乙" power: 6 head: 12 region: 3 }
           championlist { uid: "1010001" })");
    settle();
    EXPECT_EQ(textOf("txt_battle"), "膜 拜");
    EXPECT_TRUE(shows("[3区]乙"));
    // The panel opens on the own band, which is the last one known, so there is a way back to 101
    // but none further on.
    EXPECT_TRUE(findShown("btn_left"));
    EXPECT_FALSE(findShown("btn_right"));
    EXPECT_TRUE(findShown("btn_worship"));
    EXPECT_FALSE(findShown("card_3"));
    screenshot("crossarena_worship");
    tap("btn_left");
    EXPECT_TRUE(shows("甲"));
    // Another band may be looked at but not worshipped, so the button leaves with the page.
    EXPECT_FALSE(findShown("btn_worship"));
    tap("btn_right");
    // The second champion is a guard, about whom no player record can be asked for, hence the
    // refusal.
    tap("card_2");
    EXPECT_TRUE(shows("该玩家信息不可查看"));
    server.clearSent();
    tap("btn_worship");
    settle();
    tap("Button_buy_1");
    EXPECT_EQ(server.lastSent<pb::DceGlobalArenaWorshipChampion>().type(), 1);
    server.push<pb::DseGlobalArenaWorshipChampion>("res: 0 type: 1");
    // The word waits until the refusal told just before has been read.
    EXPECT_TRUE(comesUp("膜拜成功"));
}

TEST_F(CrossArenaScreensTest, TheWorshipPanelComesInTheMiddleOfItsPlaceFromItsFirstFrame) {
    // The season ends while the ladder is shown.
    pushRecord("gradeid: 5 graderank: 42");
    openArena();
    const std::int64_t now = Time::getTime();
    // The season ended one second ago and the worship goes on, which turns the open ladder into
    // the worship panel.
    server.push<pb::DseGlobalArenaData>(
        fmt::format("gradelevelid: 201 starttime: {} endtime: {} worshipendtime: {} gradeid: 5 graderank: 42",
                    now - 90000, now - 1, now + 50000));
    server.push<pb::DseEnterGlobalArena>("isopen: false gradeid: 5 graderank: 42");
    // One frame only: after a settle, a panel that had started off its place and slid into it
    // would look right.
    nextFrame();
    const Node* holder = findShown("Panel_worship");
    const Node* title = findShown("txt_kuafu_title");
    ASSERT_TRUE(holder && title);
    EXPECT_NEAR(title->getWorldBox().center().x, holder->getWorldBox().center().x, 1);
}

TEST_F(CrossArenaScreensTest, WithoutItsOwnBandThePanelStaysEmptyButTheWorshipStillOpens) {
    openInWorship();
    settle();
    // The known champions are those of another band, so there is neither a page to turn nor a card
    // to show, while the worship itself needs no champion.
    for (const char* hidden : {"btn_left", "btn_right", "Panel_2"}) EXPECT_FALSE(findShown(hidden)) << hidden;
    ASSERT_TRUE(findShown("btn_worship"));
    tap("btn_worship");
    settle();
    EXPECT_TRUE(findShown("Button_buy_1"));
    // The lines that describe a champion stay hidden, because there is none to describe.
    for (const char* hidden : {"Text_name", "Text_lv_num", "Text_contri_num"}) {
        EXPECT_FALSE(findShown(hidden)) << hidden;
    }
}

TEST_F(CrossArenaScreensTest, ANewGradeLeavesByTapOrBackOnlyOnceItsAnimationHasPlayed) {
    int released = 0;
    // The event tells whoever waits for this page that it has gone. It is counted, so that a page
    // closed twice would show as 2.
    const Subscription closes =
        EventSystem::get().registerEventListener<event::GlobalArena_ClosePromotionSuccess>([&released] { ++released; });
    const auto isOpen = [] { return ViewStack::get().getLogicLvByName("GlobalArenaPromotionSuccess").logic; };
    for (const bool byBack : {false, true}) {
        released = 0;
        open(route::GlobalArenaPromotionSuccess{2, 3});
        settle();
        // The back key goes to the screen on top, which the test opens without the home screen below it.
        const auto leave = [&] { byBack ? ViewStack::get().getTopLogic()->onESCClicked() : tap("Panel_fix"); };
        // The first try comes while the animation still plays and must change nothing, neither the
        // page nor the count.
        leave();
        settle();
        EXPECT_TRUE(isOpen()) << byBack;
        EXPECT_EQ(released, 0) << byBack;
        // Three seconds take the animation to its end, after which the same tap or key closes the
        // page.
        advance(3);
        leave();
        settle();
        EXPECT_FALSE(isOpen()) << byBack;
        EXPECT_EQ(released, 1) << byBack;
    }
}

TEST_F(CrossArenaScreensTest, WatchingAHighlightCountsAtOnceAndAsksForItsRecord) {
    pushRecord("gradeid: 5 graderank: 42");
    openArena();
    tap("CheckBox_goodgame");
    settle();
    EXPECT_EQ(server.lastSent<pb::DceGlobalBattleReplyList>().type(), 1);
    server.push<pb::DseGlobalBattleReplyList>(fmt::format(
        R"(type: 1 infolist {{ id: "h1" globalid: 7 time: {} readtimes: 5 iswin: true
            atkplayer {{ name: "甲" head: 11 region: 2 level: 60 power: 9 }} defplayer {{ name: "乙" head: 12 }} }})",
        Time::getTime() - 7200));
    settle();
    // The count is read from the model and not assumed to be the 5 just pushed, since only the
    // step of one matters here.
    const std::int64_t shown = GlobalArenaData::get().getGlobalReplayList().at(0).watchtimes;
    EXPECT_TRUE(shows("[2区]甲"));
    tap("Button_1");
    // The count rises with the tap itself; no reply to the request has been pushed yet.
    EXPECT_EQ(GlobalArenaData::get().getGlobalReplayList().at(0).watchtimes, shown + 1);
    EXPECT_EQ(server.lastSent<pb::DceGlobalBattleReply>().id(), "h1");
    screenshot("crossarena_highlights");
}

TEST_F(CrossArenaScreensTest, AHighlightsSideThatComesWithoutAPortraitKeepsNoPlayerOfAnEarlierList) {
    pushRecord("gradeid: 5 graderank: 42");
    openArena();
    tap("CheckBox_goodgame");
    settle();
    const std::int64_t now = Time::getTime();
    // The first list fills a row with both portraits and both levels, so there is something that
    // could be left behind when the row is drawn again.
    server.push<pb::DseGlobalBattleReplyList>(fmt::format(
        R"(type: 1 infolist {{ id: "h1" time: {} atkplayer {{ name: "甲" head: 11 level: 60 power: 9 }}
            defplayer {{ name: "乙" head: 12 level: 61 power: 8 }} }})",
        now - 7200));
    settle();
    ASSERT_TRUE(shows("甲"));
    // In h2 the defender has no portrait, and h3 has no attacker at all. The sides left open must
    // be emptied, as the rows are drawn over those of the first list.
    server.push<pb::DseGlobalBattleReplyList>(fmt::format(
        R"(type: 1 infolist {{ id: "h2" time: {} atkplayer {{ name: "丙" head: 21 level: 50 power: 7 }}
            defplayer {{ name: "丁" level: 40 }} }} infolist {{ id: "h3" time: {} defplayer {{ name: "戊" head: 22 }} }})",
        now - 3600, now - 5400));
    settle();
    EXPECT_TRUE(shows("丙"));
    EXPECT_FALSE(shows("乙"));
    EXPECT_FALSE(shows("甲"));
    EXPECT_FALSE(shows("Lv.60"));
    EXPECT_FALSE(shows("Lv.61"));
}

TEST_F(CrossArenaScreensTest, ANewerListOfHighlightsKeepsThePlaceReadFromTheTop) {
    pushRecord("gradeid: 5 graderank: 42");
    openArena();
    tap("CheckBox_goodgame");
    settle();
    const std::int64_t now = Time::getTime();
    // Entry 0 is the newest and each further one is 600 seconds older, so h2 was fought 1800
    // seconds ago.
    const auto listOf = [now](int count) {
        std::string list = "type: 1";
        for (int i = 0; i < count; ++i) {
            list += fmt::format(R"( infolist {{ id: "h{0}" time: {1} atkplayer {{ name: "甲{0}" head: 11 }} }})", i,
                                now - 600 * (i + 1));
        }
        return list;
    };
    // The table is held by reference across the pushes, so the later readings speak for one and
    // the same list.
    auto& highlights = *dynamic_cast<TableView*>(findShown("ListView_vs"));
    // How far the list has been read down from its top.
    const auto readDown = [&highlights] { return highlights.getContentOffset().y - highlights.getMinOffset().y; };
    server.push<pb::DseGlobalBattleReplyList>(listOf(4));
    settle();
    ASSERT_EQ(readDown(), 0);

    // One more fought since: the list at its top still opens on the newest, and one scrolled down keeps its rows.
    server.push<pb::DseGlobalBattleReplyList>(listOf(5));
    settle();
    EXPECT_EQ(readDown(), 0);
    // Adding to y moves the view down from the top, so the list has now been read down by about
    // 100 units.
    highlights.setContentOffset(highlights.getContentOffset() + Vec2{0, 100});
    const float read = readDown();
    ASSERT_GT(read, 0);
    server.push<pb::DseGlobalBattleReplyList>(listOf(6));
    settle();
    // Another row changes the height of the content and with it the smallest offset, so the raw
    // offset has to move for this distance to stay the same.
    EXPECT_EQ(readDown(), read);
    // A shorter one keeps the place as far as it reaches.
    server.push<pb::DseGlobalBattleReplyList>(listOf(1));
    settle();
    EXPECT_EQ(readDown(), 0);
}

TEST_F(CrossArenaScreensTest, TheFirstVisitNamesTheBandAndTheLowestGrade) {
    pushRecord("gradeid: 1 graderank: 0");
    open(route::GlobalArenaMain{});
    settle();
    // Only the reply marked as a first visit brings up the greeting, so the place in the ladder
    // does not matter here.
    server.push<pb::DseEnterGlobalArena>("isopen: true isfirst: true");
    settle();
    EXPECT_TRUE(shows("青铜下士"));
    screenshot("crossarena_first");
    tap("btn");
    settle();
    // The second reply is unmarked and closes the matter; the greeting must be gone after it.
    server.push<pb::DseEnterGlobalArena>("isopen: true");
    settle();
    EXPECT_FALSE(findShown("txt_des_1"));
    // A server that marks the first visit again within it is not greeted twice.
    server.push<pb::DseEnterGlobalArena>("isopen: true isfirst: true");
    settle();
    EXPECT_FALSE(findShown("txt_des_1"));
}

TEST_F(CrossArenaScreensTest, TheLadderOpensWithThePlayersWholeCardInView) {
    pushRecord("gradeid: 5 graderank: 42");
    openArena();
    const Node* list = findShown("ListView_enemy");
    const Node* own = findShown("img_di_self");
    ASSERT_TRUE(list && own);
    // Both edges are turned into window coordinates, since the list and the card hang under
    // different parents and cannot be compared directly.
    const float listBottom = list->convertToWorldSpace({0, 0}).y;
    const float listTop = list->convertToWorldSpace({0, list->getContentSize().height}).y;
    EXPECT_GE(own->convertToWorldSpace({0, 0}).y, listBottom - 1);
    EXPECT_LE(own->convertToWorldSpace({0, own->getContentSize().height}).y, listTop);
    // The arrows point to the player's card when it is out of view, so with the whole card in view
    // neither may show.
    EXPECT_FALSE(findShown("self_arrow_down"));
    EXPECT_FALSE(findShown("self_arrow_up"));
}

TEST_F(CrossArenaScreensTest, TheFirstPlaceOpensOnTheVeryTopOfTheLadderWithNoArrow) {
    // The own uid is set before the screen opens, so that the player can be told from the
    // opponents in the list.
    player.userid = "2100000001";
    pushRecord("gradeid: 5 graderank: 1");
    openArena();
    advance(0.1);
    const Node* list = findShown("ListView_enemy");
    const Node* own = findShown("img_di_self");
    ASSERT_TRUE(list && own);
    // The room above the first card is in view, as it is when the list is pulled to its top.
    const Node& card = *own->getParent()->getParent();
    ASSERT_EQ(card.getName(), "Panel_card");
    // The list must be scrolled beyond the card itself, up to the room above it. Stopping at the
    // card's edge would leave a distance near 0.
    EXPECT_NEAR(list->getWorldBox().top() - card.getWorldBox().top(), GlobalArenaMainLogic::FIRST_GAP, 1);
    EXPECT_FALSE(findShown("self_arrow_up"));
    EXPECT_FALSE(findShown("self_arrow_down"));
}

TEST_F(CrossArenaScreensTest, TheLadderLeavesRoomAboveTheFirstCardAndBelowTheLast) {
    player.userid = "2100000001";
    pushRecord("gradeid: 5 graderank: 42");
    openArena();
    TableView* table = nullptr;
    // The table lies somewhere below the named panel, so the tree is searched, and the search
    // stops descending once one has been found.
    const std::function<void(Node&)> findTable = [&](Node& node) {
        if (auto* found = dynamic_cast<TableView*>(&node)) table = found;
        for (const Ref<Node>& child : node.getChildren()) {
            if (!table) findTable(*child);
        }
    };
    findTable(*findShown("ListView_enemy"));
    ASSERT_TRUE(table);
    // Each card's room above and below it within its cell, by the name it shows, seen from both ends of the list.
    const auto gaps = [&] {
        // The two numbers are the room above and the room below the card, rounded so that the map
        // can be compared exactly.
        std::map<std::string, std::pair<float, float>> found;
        const std::function<void(const Node&)> search = [&](const Node& node) {
            if (node.getName() == "Panel_card" && node.isShown()) {
                const Rect card = node.getWorldBox();
                const Rect cell = node.getParent()->getWorldBox();
                found[node.child<Label>("txt_name").getString()] = {std::round(cell.top() - card.top()),
                                                                    std::round(card.y - cell.y)};
            }
            for (const Ref<Node>& child : node.getChildren()) search(*child);
        };
        // The table fills cells for the part in view, so it is read once from the top and once
        // from the bottom. Cards met twice overwrite their own entry.
        for (const bool top : {true, false}) {
            top ? table->jumpToTop() : table->jumpToBottom();
            nextFrame();
            search(*table);
        }
        return found;
    };
    using Gaps = std::map<std::string, std::pair<float, float>>;
    // The first card has 70 units above it and the last one 50 below; the card between them fills
    // its cell.
    EXPECT_EQ(gaps(), (Gaps{{"[3区]铁血舰长", {70, 0}}, {"本人", {0, 0}}, {"[4区]北海", {0, 50}}}));
    // The arrows to the player's card stand at the ends of the list, the up arrow at its top and the down one at its
    // foot.
    table->jumpToTop();
    nextFrame();
    const Rect list = findShown("ListView_enemy")->getWorldBox();
    // Taken by name from their panel, because an arrow can be hidden and would then not be found
    // as shown.
    const Rect up = findShown("Panel_arenaleft")->child("self_arrow_up").getWorldBox();
    const Rect down = findShown("Panel_arenaleft")->child("self_arrow_down").getWorldBox();
    EXPECT_NEAR(up.top(), list.top(), 12);
    EXPECT_NEAR(down.y, list.y, 12);
    std::string longer;
    // Place 42 is left out, as the player's own card goes there. With eight cards it lies below
    // the view when the list stands at its top, so the down arrow must show.
    for (const int place : {36, 37, 38, 39, 40, 41, 43}) {
        longer += fmt::format(
            R"(enemylist {{ uid: "21000001{}" name: "对手{}" level: 60 power: 1000 gradeid: 5 graderank: {} }})", place,
            place, place);
    }
    server.push<pb::DseGlobalArenaEnemyList>(longer);
    settle();
    table->jumpToTop();
    advance(0.1);
    EXPECT_TRUE(findShown("self_arrow_down"));
    EXPECT_FALSE(findShown("self_arrow_up"));
    screenshot("crossarena_ladder_arrow");
    // The player's card alone rests on the gap below the list, in the taller cell of the first place.
    server.push<pb::DseGlobalArenaEnemyList>("");
    settle();
    // A single card is first and last at once: it keeps the 50 units below it, and the first
    // place's taller cell leaves 20 above.
    EXPECT_EQ(gaps(), (Gaps{{"本人", {20, 50}}}));
    screenshot("crossarena_ladder_alone");
}

TEST_F(CrossArenaScreensTest, TheLockHoldsThePlaceUntilTheListIsScrolledOrTheGradeChanges) {
    pushRecord("gradeid: 5 graderank: 42");
    GlobalArenaMainLogic& screen = openArena();
    tap("Button_Lock_1");
    EXPECT_TRUE(shows("当前显示位置已锁定"));
    EXPECT_EQ(textOf("Text_Block_1"), "取消锁定");
    EXPECT_EQ(GlobalArenaData::get().getLockData().gradeid, 5);
    // A few frames pass, in which the screen checks the list's position; the lock's own tap must
    // not count as scrolling.
    advance(0.1);
    EXPECT_TRUE(GlobalArenaData::get().getLockData().locked);

    // A refresh of the same standing leaves the list where it was; a new grade lets go of the lock.
    const double before = screen.ladderOffset();
    pushLadder();
    EXPECT_EQ(screen.ladderOffset(), before);
    // The grade changes from 5 to 6, and the new ladder then makes the screen drop the lock that
    // was set for grade 5.
    pushRecord("gradeid: 6 graderank: 80");
    pushLadder();
    // Where the screen leaves room for one toast only, it takes its turn after the lock's.
    advance(2);
    EXPECT_TRUE(shows("段位发生变化,位置锁定已取消"));
    EXPECT_FALSE(GlobalArenaData::get().getLockData().locked);
    EXPECT_EQ(textOf("Text_Block_1"), "锁定位置");
}

TEST_F(CrossArenaScreensTest, ASlowScrollLetsGoOfTheLockAsAQuickOneDoes) {
    pushRecord("gradeid: 5 graderank: 42");
    GlobalArenaMainLogic& screen = openArena();
    tap("Button_Lock_1");
    settle();
    ASSERT_TRUE(GlobalArenaData::get().getLockData().locked);
    // A finger that creeps moves the list by less than half a unit a frame, a few dozen units in all.
    auto* ladder = dynamic_cast<TableView*>(findShown("ListView_enemy"));
    ASSERT_TRUE(ladder);
    const double start = screen.ladderOffset();
    // A hundred steps of 0.3 make 30 units. No single step is large enough to look like scrolling,
    // so the distance must be measured from the locked place and not from the frame before.
    for (int frame = 1; frame <= 100; ++frame) {
        ladder->setContentOffset({0, static_cast<float>(start - 0.3 * frame)});
        nextFrame();
    }
    // Makes sure that the list really stands 30 units away, since a list that snapped back would
    // leave the lock rightly in place.
    ASSERT_NEAR(screen.ladderOffset(), start - 30, 0.1);
    EXPECT_FALSE(GlobalArenaData::get().getLockData().locked);
    EXPECT_EQ(textOf("Text_Block_1"), "锁定位置");
}

TEST_F(CrossArenaScreensTest, ALockedPlaceOutlastsARestart) {
    pushRecord("gradeid: 5 graderank: 42");
    GlobalArenaMainLogic* screen = &openArena();
    // Scrolled to where the saved text of the position does not hold it to the last digit.
    auto* ladder = dynamic_cast<TableView*>(findShown("ListView_enemy"));
    ASSERT_TRUE(ladder);
    ladder->setContentOffset({0, -34.888313f});
    settle();
    tap("Button_Lock_1");
    settle();
    // Read from the screen after the lock was set, as the value that the next launch has to come
    // back to.
    const double locked = screen->ladderOffset();
    screen->closeView();
    // Leaves time for the screen to fade out and go before the model under it is destroyed.
    advance(3);

    // The next launch knows the lock from the saved settings alone.
    GlobalArenaData::get().destroy();
    GlobalArenaData::get().init();
    pushRecord("gradeid: 5 graderank: 42");
    // The ladder comes before the challenge's bar at the bottom has taken its room from the list.
    open(route::GlobalArenaMain{});
    // The ladder comes before the enter reply here, the reverse of the usual helper, so the list
    // still has its greater height when the locked place is first applied.
    pushLadder();
    server.push<pb::DseEnterGlobalArena>("isopen: true gradeid: 5 graderank: 42");
    // The first screen has been closed, so the pointer is fetched again for the one opened now.
    screen = dynamic_cast<GlobalArenaMainLogic*>(ViewStack::get().getLogicLvByName("GlobalArenaMainLogic").logic);
    ASSERT_TRUE(screen);
    advance(3);
    EXPECT_TRUE(GlobalArenaData::get().getLockData().locked);
    EXPECT_EQ(textOf("Text_Block_1"), "取消锁定");
    // The saved text rounds the position, so the place is compared within 0.01 and the lock must
    // accept that difference instead of taking it for scrolling.
    EXPECT_NEAR(screen->ladderOffset(), locked, 0.01);
}

}  // namespace
}  // namespace zorvy
