/*
 * Ends simulated battles and checks the result screens that follow: which one opens, what it
 * tells, how its entrance runs and what its buttons set off. Most tests go through finish(), which
 * stores a battle record in BattleManager, posts the start and end events and steps the clock into
 * the intro. Events and routes are gathered by recorders, which must exist before the action they
 * are to hear, calls to friends and chat by a fake link, and requests by the fake server. Time
 * moves with advance(), so a test can stop in the middle of an entrance.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "components/Install.h"
#include "core/EventSystem.h"
#include "core/GuideType.h"
#include "core/events/ActivityEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/BattlePlaybackEvents.h"
#include "core/events/ExpeditionEvents.h"
#include "core/events/GlobalArenaEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/GuildWarEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ProgressBar.h"
#include "google/protobuf/text_format.h"
#include "model/arena/ArenaManage.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/battle/BattleLogic.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattleResultManager.h"
#include "model/modes/ExpeditionData.h"
#include "model/modes/GuardManage.h"
#include "model/modes/PveData.h"
#include "model/player/AreaLinks.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "net/NetLoadingViewLogic.h"
#include "protocol/replay.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/BattleRoutes.h"
#include "routes/ExpeditionRoutes.h"
#include "screens/results/Install.h"
#include "tables/GuardTables.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

// The two sides in protobuf text format, shared by the battles here. The attacker has the uid that
// the fixture gives the player, so the player attacks unless a test changes that.
constexpr std::string_view kSides = R"(
    atkplayer { uid: "100000000001" name: "沧海提督" head: 11 power: 286420
                tanklist { id: "1" tankid: 40204 } tanklist { id: "0" } tanklist { id: "2" tankid: 30303 }
                tanklist { id: "3" tankid: 10103 } tanklist { id: "4" tankid: 20103 } tanklist { id: "5" tankid: 50102 }
                tanklist { id: "6" tankid: 7 } }
    defplayer { uid: "100000000105" name: "碧海青天" head: 23 power: 251900
                tanklist { id: "8" tankid: 101101 } tanklist { id: "9" tankid: 330001 } })";
// One chest of two rewards, an item and one with a count but no id. The outer droplist is a chest
// and the inner ones its contents, so a test adds a second chest by appending another outer
// droplist.
constexpr std::string_view kDrops =
    "droplist { droplist { type: 1 id: 1005 count: 2 } droplist { type: 3 count: 900 } }";

// Stands in for the friends and chat functions that the screens reach through SocialLink, and
// counts the calls instead of acting on them.
struct FakeSocial : SocialLink {
    void addEnemyNum() override { ++revenges; }
    // The daily limit is 30: with 29 counted one more revenge is allowed, with 30 none.
    bool checkEnemyNum() const override { return revenges < 30; }
    void checkDrawRobTimes() override { ++tokenOffers; }
    void reopenChat() override { ++chatOpenings; }

    int revenges = 0;
    int tokenOffers = 0;
    int chatOpenings = 0;
};

// Fixture of the result tests: a player on the attacker's side, the fake social link, and
// recorders for leaving and repeating a battle.
class ResultsTest : public ScreenTest {
protected:
    ResultsTest() {
        installComponents();
        installResults();
        BattleResultManager::get().init();
        // The link is a member of the fixture, so it lives as long as the test body that uses it.
        run.provide<SocialLink>(social);
        PlayerData::get().userid = "100000000001";
        PlayerData::get().level = 24;
        PlayerData::get().exp = 9000;
        // Enough oil to repeat a battle; the test of the elite stage lowers it to reach the
        // refusal.
        PlayerData::get().oil = 100;
    }

    /// Ends a battle with that record, and lets its intro begin.
    void finish(int type, int star, std::string_view fields = {}, BattleExtras extras = {}, double settle = .2) {
        // Assigning a whole new BattleStart drops everything the last battle left, so a field that
        // a test does not name is back at its default.
        BattleStart& record = BattleManager::get()._dseBattleStart = {.extras = extras};
        // Merging, unlike parsing, lets a singular field come twice. A defplayer with uid "12" in
        // fields goes into the one from kSides: the uid changes while name, power and tanks stay.
        // A failed ASSERT leaves just this helper, and the calling test runs on.
        ASSERT_TRUE(google::protobuf::TextFormat::MergeFromString(
            fmt::format("type: {} star: {} {} {}", type, star, kSides, fields), &record.message));
        // The event carries a pointer into BattleManager's own record, not to a temporary, so it
        // still holds after the post.
        postEvent(event::Battle_Start_Info{&record.message});
        postEvent(event::Battle_End{});
        advance(settle);
        NetLoadingViewLogic::get().closeView();
    }

    // Class name of the top screen. An empty string means that the stack is empty, which the tests
    // read as having left the battle.
    static std::string screenName() {
        const BaseLogic* top = ViewStack::get().getTopLogic();
        return top ? top->getClassName() : "";
    }

    // Presses the back key on the top screen. One has to be up, since the top is used without a
    // check.
    static void goBack() { ViewStack::get().getTopLogic()->onESCClicked(); }

    FakeSocial social;
    // Both recorders live for the whole test, so their counts add up over its battles unless they
    // are cleared.
    Heard<event::Battle_Exit> exits;
    Heard<event::Battle_Battle_Again> repeats;
};

TEST_F(ResultsTest, EveryTypeHasItsScreensAndTheBackKeyLeavesTheBattleOnce) {
    // Battle types grouped by the screens they share; the name is the middle part of the view's
    // class name.
    const std::pair<std::vector<int>, std::string> families[] = {
        {{1, 2, 6}, "PVE"},           {{5, 12, 15}, "Oil"},       {{17}, "Expedition"},
        {{4, 8, 20, 101, 102}, "PK"}, {{9}, "Tournament"},        {{13, 14}, "GuildWar"},
        {{110}, "PK_Peak"},           {{3, 11, 19, 100}, "Grab"}, {{16}, "GlobalArena"}};
    ArenaManage::get().upRank = 37;
    for (const auto& [types, family] : families) {
        for (const int type : types) {
            for (const bool won : {true, false}) {
                SCOPED_TRACE(type);
                // In these three types the stars read the other way round: a win is recorded with
                // 0 stars and a defeat with 2. For type 20 won, won != report is false and gives
                // 0, while for type 4 won it gives 2.
                const bool report = type == 20 || type == 101 || type == 102;
                finish(type, won != report ? 2 : 0,
                       fmt::format(R"(targetID: "7" exp: 380 gold: 2640 condition: 0 rank: 120 {})", kDrops),
                       {.win = won,
                        .score = 10,
                        .starTemp = won ? 2 : 0,
                        .starLast = 1,
                        .gradeid = 2,
                        .graderank = 3,
                        .lastGradeid = 2,
                        .lastGraderank = 9});
                EXPECT_EQ(screenName(), fmt::format("Battle_{}_{}_ViewLogic", family, won ? "Win" : "Lose"));
                advance(3.2);
                screenshot(fmt::format("result_{}_{:03}", won ? "win" : "lose", type));
                // Cleared for each battle, so that the count of 1 after the back key belongs to
                // this one and a second exit would show.
                exits.clear();
                goBack();
                EXPECT_EQ(exits.size(), 1u);
                EXPECT_EQ(screenName(), "");
            }
        }
    }
    // The total over the whole loop: battles of other types must not count as revenges, and no
    // battle here was shared, so the chat is not reopened.
    EXPECT_EQ(social.revenges, 2);
    EXPECT_EQ(social.chatOpenings, 0);
}

/// How opaque a node is drawn, with what its parents pass on.
int drawnOpacity(const Node& node) {
    // Opacities are multiplied as fractions up the tree and rounded once at the end. A node of 128
    // in a parent of 128 is drawn at about 64, and any parent at 0 hides it whatever its own
    // value.
    float opacity = 1;
    for (const Node* each = &node; each; each = each->getParent())
        opacity *= static_cast<float>(each->getOpacity()) / 255;
    return static_cast<int>(std::lround(opacity * 255));
}

// The buttons come in with what they act on, as they do on a victory, and stand at rest once the entrance is over.
TEST_F(ResultsTest, ADefeatsButtonsFadeInWithItsContent) {
    // One type from each of four families, PVE, Oil, PK and Grab.
    for (const int type : {1, 5, 4, 3}) {
        SCOPED_TRACE(type);
        // No time passes after the end of the battle, so that the first moment of the entrance can
        // be read.
        finish(type, 0, "exp: 380 gold: 2640", {}, 0);
        const Node* replay = findShown("button_replay");
        const Node* close = findShown("button_close");
        // The buttons are found although they are transparent: they are visible nodes with an
        // opacity of 0, not hidden ones.
        ASSERT_TRUE(replay && close);
        EXPECT_EQ(drawnOpacity(*replay), 0);
        EXPECT_EQ(drawnOpacity(*close), 0);
        // A point inside the fade. A button that jumped from 0 to 255 would fail one of the two
        // bounds.
        advance(.3);
        EXPECT_GT(drawnOpacity(*close), 0);
        EXPECT_LT(drawnOpacity(*close), 255);
        advance(1);
        EXPECT_EQ(drawnOpacity(*replay), 255);
        EXPECT_EQ(drawnOpacity(*close), 255);
        goBack();
    }
}

TEST_F(ResultsTest, AnEarlyTapStillBringsTheRewardsAndTheShareButton) {
    // After the default 0.2 seconds the rewards are still to come, which leaves an entrance for
    // the tap to cut short.
    finish(BATTLE_TYPE_STAGE, 2, kDrops);
    EXPECT_FALSE(findShown("item_txt"));
    tap("Panel_last");
    advance(1);
    EXPECT_TRUE(shows(BagData::getDropInfo({RewardKind::Item, 1005, 2}).name));
    // Two stars were won, so the second is lit and the third is not.
    EXPECT_TRUE(findShown("icon_star_node_2"));
    EXPECT_FALSE(findShown("icon_star_node_3"));
    tap("button_close");

    finish(BATTLE_TYPE_ARENA, 3);
    EXPECT_FALSE(findShown("Button_battle_share"));
    tap("Panel_last");
    // No time passes after the tap, so the share button has to come with the tap itself.
    EXPECT_TRUE(findShown("Button_battle_share"));
}

// With two rewards the middles stand 73 to either side of the panel's middle, 146 apart. The
// height within the panel differs from screen to screen.
TEST_F(ResultsTest, RewardsStandCentredWithTheirBackgroundsFiftyApart) {
    struct Case {
        BATTLE_TYPE type;
        int star;
        std::string_view panel;
        float height;
    };
    // The world boss has 0 stars and another panel name, which brings the defeat layout in beside
    // two victories.
    const Case cases[] = {{BATTLE_TYPE_STAGE, 2, "drop_panel", 70},
                          {BATTLE_TYPE_EXPEDITION, 2, "drop_panel", 50},
                          {BATTLE_TYPE_WORLDBOSS, 0, "Panel_drop", 80}};
    for (const auto& [type, star, name, height] : cases) {
        finish(type, star, kDrops);
        advance(3.2);
        const Node& panel = *findShown(name);
        std::vector<Vec2> middles;
        for (const Ref<Node>& slot : panel.getChildren()) {
            // Hidden slots do not count as rewards and would upset the expected number.
            if (slot->isVisible()) middles.push_back(slot->getPosition());
        }
        // Both entries are read below, so any other number has to stop the test first.
        ASSERT_EQ(middles.size(), 2u) << type;
        const float half = panel.getContentSize().width / 2;
        EXPECT_FLOAT_EQ(middles[0].x, half - 73) << type;
        EXPECT_FLOAT_EQ(middles[1].x, half + 73) << type;
        EXPECT_FLOAT_EQ(middles[0].y, height) << type;
        screenshot(fmt::format("result_rewards_{}", type));
        goBack();
    }
}

/// Whether a node and its parents are shown.
bool shownAll(const Node& node) {
    // A node's own flag says nothing of its parents, and one hidden ancestor is enough to hide it.
    for (const Node* each = &node; each; each = each->getParent()) {
        if (!each->isVisible()) return false;
    }
    return true;
}

// As each reward drops in, its picture and its name keep off the buttons below the row, the lines above it and the
// rewards beside it, in every frame in which they can be seen.
TEST_F(ResultsTest, RewardsDropInClearOfTheButtonsAndTheLinesAroundThem) {
    // An overlap counts when it exceeds 4 units both ways. A strip 100 wide and 3 high passes, so
    // boxes that merely touch at their edges raise no alarm.
    const auto clash = [](const Node& a, const Node& b) {
        const Rect both = a.getWorldBox().intersection(b.getWorldBox());
        return both.width > 4 && both.height > 4;
    };
    // Below 32 of 255, about an eighth, a node counts as too faint to disturb, so an overlap at
    // the very start of a fade is let through.
    const auto seen = [](const Node& node) { return shownAll(node) && drawnOpacity(node) >= 32; };
    for (const auto& [type, star, row] :
         {std::tuple{BATTLE_TYPE_STAGE, 2, "drop_panel"}, std::tuple{BATTLE_TYPE_EXPEDITION, 3, "drop_panel"},
          std::tuple{BATTLE_TYPE_WORLDBOSS, 0, "Panel_drop"}}) {
        SCOPED_TRACE(type);
        finish(type, star, kDrops, {}, 0);
        std::vector<const Node*> around;
        for (const char* name : {"button_replay", "button_battleagain", "button_close", "Text_explain_expedition",
                                 "Text_explain_expedition_2", "Text_star_2", "Text_bonus", "text_lose"}) {
            // No screen needs to have all of these names; those not shown at the start are left
            // out. How visible the others are is asked again in each frame.
            if (const Node* node = findShown(name)) around.push_back(node);
        }
        int seenFrames = 0;
        // 200 frames of a sixtieth of a second make about 3.3 seconds, a little more than the 3.2
        // that other tests give the whole entrance.
        for (int frame = 0; frame < 200; ++frame) {
            advance(1.0 / 60);
            const Node* panel = findShown(row);
            if (!panel) continue;
            std::vector<std::pair<const Node*, const Node*>> parts;  // with the reward that each is part of
            for (const Ref<Node>& slot : panel->getChildren()) {
                for (const char* name : {"icon_bg", "item_txt"}) {
                    // A slot may lack a part or still have it hidden. Just the parts that can be
                    // seen now are compared.
                    if (const Node* part = slot->findChild(name); part && seen(*part))
                        parts.emplace_back(part, slot.get());
                }
            }
            seenFrames += parts.empty() ? 0 : 1;
            for (const auto& [part, reward] : parts) {
                for (const Node* other : around) {
                    if (seen(*other))
                        EXPECT_FALSE(clash(*part, *other))
                            << part->getName() << " on " << other->getName() << ", frame " << frame;
                }
                for (const auto& [otherPart, otherReward] : parts) {
                    // An icon and the name of its own reward belong together and are not compared.
                    // Each pair of different rewards is met in both orders.
                    if (reward != otherReward) EXPECT_FALSE(clash(*part, *otherPart)) << "two rewards, frame " << frame;
                }
            }
        }
        // Without this the test would pass when no reward ever appeared.
        EXPECT_GT(seenFrames, 0);
        goBack();
    }
}

TEST_F(ResultsTest, AStageOffersTheNextAndAnEliteStageChecksBeforeItRepeats) {
    const Heard<event::Battle_Battle_NextStage> nextStages;
    const Heard<event::Guide_Wanna> guideOffers;
    PveData::get()._lastBattleStageID = 100101;
    finish(BATTLE_TYPE_STAGE, 3);
    EXPECT_THAT(guideOffers.at(0).keys, testing::Contains(GuideType::FirstBattle_CloseView));
    // During the entrance the button must not act yet; the same tap a second later does.
    tap("下一战役");
    EXPECT_TRUE(nextStages.empty());
    advance(1);
    tap("下一战役");
    // The event names the stage just fought, and whoever hears it finds the next one from there.
    EXPECT_EQ(nextStages.at(0).stageid, 100101);

    const Heard<event::MenuOpt_OpenView> menus;
    PveData::get()._lastBattleHardStageID = 100001;
    finish(BATTLE_TYPE_ADVSTAGE, 3);
    advance(1);
    // Oil is still 100 here, so the refusal can come from the locked normal stage alone.
    tap("再战一次");
    EXPECT_TRUE(shows("请先解锁普通关卡"));
    PveData::get()._lastStageid = 100106;
    // A repeat costs 10 oil. With 9 the supply menu opens in its place, and with exactly 10 the
    // battle is repeated.
    PlayerData::get().oil = 9;
    tap("再战一次");
    EXPECT_EQ(menus.at(0).name, MenuView::OilSupply);
    PlayerData::get().oil = 10;
    tap("再战一次");
    EXPECT_EQ(repeats.size(), 1u);
    // A repeat is no exit: posting both would leave the battle that is about to start.
    EXPECT_TRUE(exits.empty());
}

TEST_F(ResultsTest, AClearedWaveMovesOnOnceHoweverOftenItIsReplayed) {
    const Heard<event::Battle_Replace> requests;
    // A reference to the live guard state, so the checks below see each change the screens make.
    pb::DseEnterGuard& guard = GuardManage::get().GuardData;
    guard.set_curstage(7);
    finish(BATTLE_TYPE_GUARD, 3, R"(targetID: "7" condition: 0)");
    tap("button_replay");
    // While the replay runs, the current wave is the one being fought, 7. The end of the replay
    // then clears the same wave a second time.
    EXPECT_EQ(guard.curstage(), 7);
    postEvent(event::Battle_End{});
    server.push<pb::DseEnterGuard>("");
    advance(1);
    EXPECT_EQ(textOf("text_coin"), std::to_string(GuardManage::getRwardDataById(7).gold));
    tap("进入下一波");
    // The next wave is asked for as 7 + 1, although wave 7 has ended twice.
    EXPECT_EQ(requests.at(0).targetID, "8");

    // Condition 1 marks the wave as failed in spite of the 3 stars, so the guard mode goes by the
    // condition and not by the stars.
    finish(BATTLE_TYPE_GUARD, 3, R"(targetID: "8" condition: 1)");
    EXPECT_TRUE(shows("挑战失败"));
    EXPECT_FALSE(findShown("button_battleagain"));
    // Still 8: the replay did not move the wave on again, and the failed wave does not count as
    // cleared.
    EXPECT_EQ(guard.curstage(), 8);
}

TEST_F(ResultsTest, TheLastWaveClearedLeadsToNoFurtherWave) {
    const Heard<event::Battle_Replace> requests;
    // Waves are numbered from 1, so the number of rows is also the number of the last wave.
    const int last = DefenceStageDataTemplate::rowCount();
    finish(BATTLE_TYPE_GUARD, 3, fmt::format(R"(targetID: "{}" condition: 0)", last));
    tap("进入下一波");
    EXPECT_TRUE(shows("已达到最大波数"));
    EXPECT_TRUE(requests.empty());
}

TEST_F(ResultsTest, AClearedWaveAtTheEndOfItsRangeStaysTheLast) {
    pb::DseEnterGuard& guard = GuardManage::get().GuardData;
    // Moving on from the largest int would overflow, which is undefined for a signed type, so the
    // wave has to stay where it is.
    guard.set_curstage(std::numeric_limits<int>::max());
    finish(BATTLE_TYPE_GUARD, 3, R"(targetID: "0" condition: 0)");
    EXPECT_EQ(guard.curstage(), std::numeric_limits<int>::max());
}

TEST_F(ResultsTest, AGuardsVictoryHoldsTheBackKeyForItsFirstTenthOfASecondOnTheGameClock) {
    // 0.05 seconds into the victory the key is still held. Another 0.1 brings the clock to 0.15,
    // past the tenth, and the same key leaves.
    finish(BATTLE_TYPE_GUARD, 3, R"(targetID: "7" condition: 0)", {}, .05);
    goBack();
    EXPECT_EQ(screenName(), "Battle_Oil_Win_ViewLogic");
    EXPECT_TRUE(exits.empty());
    advance(.1);
    goBack();
    EXPECT_EQ(screenName(), "");
    EXPECT_EQ(exits.size(), 1u);
}

TEST_F(ResultsTest, ALostRobberySharedInChatNamesItsOwnAttackerNotTheViewer) {
    // The viewer's uid is that of the attacker in the record, so it is the changed name that shows
    // which of the two the screen reads.
    PlayerData::get().name = "旁观者";
    finish(BATTLE_TYPE_ROBBERY, 0, R"(targetID: "7")", {.isShareBattle = true});
    EXPECT_EQ(screenName(), "Battle_Grab_Lose_ViewLogic");
    EXPECT_EQ(textOf("text_name_self"), "沧海提督");
    EXPECT_FALSE(findShown("shortcuts"));
}

TEST_F(ResultsTest, AnExpeditionSellsAChallengeAndKeepsTheChestThroughALostRepeat) {
    ExpeditionData::get().init();
    // No challenge is left, so the repeat button has to offer one for sale before any line-up can
    // open.
    server.push<pb::DseExpeditionEnter>("index: 2 clgtimes: 0 buyclg: 1");
    PlayerData::get().init();
    server.push<pb::DseUserData>("level: 50 cash: 9999");
    finish(BATTLE_TYPE_EXPEDITION, 3);
    advance(1);
    tap("button_battleagain");
    settle();
    tap("确 认");
    settle();
    EXPECT_EQ(server.sent<pb::DceExpeditionBuyClg>().size(), 1u);
    // The server's answer changes the count on the open screen at once, without a settle() or a
    // reopened view.
    server.push<pb::DseExpeditionEnter>("index: 2 clgtimes: 1 buyclg: 2");
    EXPECT_EQ(textOf("Text_explain_expedition_2"), "剩余挑战次数:1");

    // Created after the purchase, so an opening recorded here comes from the second tap.
    const Opened<route::ExpeditionFormation> lineUps;
    const Opened<route::ExpeditionTreasure> chests;
    settle();
    tap("button_battleagain");
    EXPECT_EQ(lineUps.size(), 1u);
    postEvent(event::Expedition_Win_Close{});
    finish(BATTLE_TYPE_EXPEDITION, 0);
    tap("button_close");
    // The repeat was lost, yet closing it still opens the chest, which the first victory earned.
    EXPECT_EQ(chests.size(), 1u);
    EXPECT_FALSE(ExpeditionData::get().getBattleAgainFlag());
}

TEST_F(ResultsTest, OnlyARevengeThatWasFoughtCountsAndOnlyOnce) {
    // One below the limit, so a single wrongly counted battle would already change the outcome of
    // the last part.
    social.revenges = 29;
    finish(BATTLE_TYPE_ENEMY, 0, {}, {.isShareBattle = true});
    EXPECT_FALSE(findShown("button_battleagain") || findShown("button1") || findShown("Button_battle_share"));
    tap("button_close");
    EXPECT_EQ(social.chatOpenings, 1);

    // A lost arena battle offers tokens on a repeat and leaves the revenge count alone, which is
    // still 29 after its screen has closed.
    finish(BATTLE_TYPE_ARENA, 0);
    tap("button_battleagain");
    EXPECT_EQ(social.tokenOffers, 1);
    tap("btn_base");
    EXPECT_EQ(social.revenges, 29);

    finish(BATTLE_TYPE_ENEMY, 0);
    tap("button_battleagain");
    // The revenge just fought is the thirtieth and is counted before the button asks, so the
    // repeat is refused. Closing the screen must not count it again.
    EXPECT_TRUE(shows("已达今日复仇上限"));
    tap("button_close");
    EXPECT_EQ(social.revenges, 30);
    EXPECT_TRUE(repeats.empty());
}

// The power contest's ranking asks again after a duel won, not after watching a peak tournament's fight.
TEST_F(ResultsTest, OnlyADuelWonRefreshesThePowerContest) {
    const Heard<event::Fight_Panel_Update> refreshes;
    finish(BATTLE_TYPE_PEAKARENA, 3);
    EXPECT_EQ(screenName(), "Battle_PK_Peak_Win_ViewLogic");
    EXPECT_TRUE(refreshes.empty());
    finish(BATTLE_TYPE_ARENA, 3);
    // The recorder spans both battles, and it was empty after the first, so this one refresh is
    // the duel's.
    EXPECT_EQ(refreshes.size(), 1u);
}

TEST_F(ResultsTest, AHuntHoldsThePlayerUntilItsLootIsShown) {
    const Reward piece{RewardKind::PartPiece, PartspiecesTemplate::all().back().id, 1};
    // The piece being hunted. The second chest below contains exactly this one, so the hunt ends
    // in success.
    GrabTreasureManager::get()._pieceID = piece.id;
    finish(BATTLE_TYPE_ROBBERY, 3,
           fmt::format("{} droplist {{ droplist {{ type: {} id: {} count: 1 }} }}", kDrops,
                       static_cast<int>(piece.type), piece.id));
    // Each chest bobs with its glow about it.
    Node& slot = *findShown("ProjectNode_1");
    const auto heights = [&slot] {
        return std::pair{slot.child("slot_chest").getPosition().y, slot.child("slot_glow").getPosition().y};
    };
    // The chest's own bobbing moves it by more than 2 units in half a second, and the glow has to
    // travel the same distance or the two would drift apart.
    const auto [chestAtRest, glowAtRest] = heights();
    advance(.5);
    const auto [chest, glow] = heights();
    EXPECT_GT(chest, chestAtRest + 2);
    EXPECT_FLOAT_EQ(glow - glowAtRest, chest - chestAtRest);
    advance(.5);
    screenshot("result_chests");
    // The back key is refused until the loot is out. The single exit counted further down shows
    // that this press did not leave.
    goBack();
    EXPECT_TRUE(shows("请先抽奖"));
    advance(2.5);
    EXPECT_EQ(textOf("Text_13"), fmt::format("恭喜长官，成功夺得{}！", PartspiecesTemplate::all().back().name));
    // With the piece won there is nothing left to hunt, so no repeat is offered.
    EXPECT_FALSE(findShown("button_grab_battleagain"));
    tap("button_grab_close");
    EXPECT_EQ(exits.size(), 1u);

    // A medal's piece is named by its own table too.
    const MedalpiecesTemplate& medalPiece = MedalpiecesTemplate::all().front();
    GrabTreasureManager::get()._pieceID = medalPiece.id;
    finish(BATTLE_TYPE_ROBBERY_MEDAL, 3,
           fmt::format("{} droplist {{ droplist {{ type: {} id: {} count: 1 }} }}", kDrops,
                       static_cast<int>(RewardKind::MedalPiece), medalPiece.id));
    advance(2.5);
    EXPECT_EQ(textOf("Text_13"), fmt::format("恭喜长官，成功夺得{}！", medalPiece.name));
    tap("button_grab_close");

    PlayerData::get().name = "旁观者";
    finish(BATTLE_TYPE_ROBBERY, 0, {}, {.isShareBattle = true});
    EXPECT_EQ(textOf("text_name_self"), "沧海提督");
}

TEST_F(ResultsTest, TheGuildWarComparesWithTheNodesBestAndTellsItsMap) {
    const Heard<event::GuildWarOpt> news;
    // The stars of this attack are set against the best so far: 3 against 1 brings the guild 3 - 1
    // = 2. Equal stars are a tie, but 0 against 0 is told as a failure. A battle opened from the
    // log gets no line.
    const std::pair<BattleExtras, std::string> attacks[] = {
        {{.starTemp = 3, .starLast = 3}, "当前战绩与最佳战绩持平，无法为军团获得星星"},
        {{.starTemp = 3, .starLast = 1}, "当前战绩为最佳战绩，为军团获得2星"},
        {{.starTemp = 0, .starLast = 0}, "当前战绩非最佳战绩，请再接再厉"},
        {{.fromLog = true, .starTemp = 2}, ""}};
    for (const auto& [attack, line] : attacks) {
        finish(BATTLE_TYPE_GUILDBATTLE, 1, R"(defplayer { uid: "9999" })", attack);
        EXPECT_EQ(textOf("Text_best_star"), line);
        EXPECT_EQ(textOf("txt_name_right"), "军团守卫军");
        goBack();
    }
    // Four battles, three pieces of news: the one from the log happened earlier and must not be
    // told to the map again.
    ASSERT_EQ(news.size(), 3u);
    EXPECT_EQ(news[1].starLast, 1);
}

TEST_F(ResultsTest, AComputerOpponentIsNamedFromItsModesTableByTheIdThatEachScreenReads) {
    struct Case {
        int type;
        int star;
        std::string_view fields;
        std::string_view name;
    };
    // The same id 12 gives a different name in the arena and in a robbery, as each mode has its
    // own table. For 12345 the recorded name stays.
    const Case cases[] = {
        {BATTLE_TYPE_ARENA, 3, R"(targetID: "12")", "薇拉·霍尔"},
        {BATTLE_TYPE_ROBBERY, 3, R"(targetID: "12")", "鲍里斯·沃尔夫"},
        {BATTLE_TYPE_ROBBERY, 3, R"(targetID: "12345")", "碧海青天"},
        {BATTLE_TYPE_MINE_ROB, 3, R"(defplayer { uid: "12" })", "鲍里斯·沃尔夫"},
        // A shared battle names no target: the victory shows its defender as recorded, whatever its uid...
        {BATTLE_TYPE_ARENA, 3, R"(defplayer { uid: "12" })", "碧海青天"},
        {BATTLE_TYPE_ENEMY, 3, R"(defplayer { uid: "12" })", "碧海青天"},
        // ... and so does a lost revenge, while a lost arena battle goes by the defender's uid.
        {BATTLE_TYPE_ENEMY, 0, R"(defplayer { uid: "12" })", "碧海青天"},
        {BATTLE_TYPE_ARENA, 0, R"(defplayer { uid: "12" })", "薇拉·霍尔"},
        // A guild-war defender without a uid stands as recorded in a victory, and for the guard in a defeat.
        {BATTLE_TYPE_GUILDBATTLE, 3, R"(defplayer { uid: "" })", "碧海青天"},
        {BATTLE_TYPE_GUILDBATTLE, 0, R"(defplayer { uid: "" })", "军团守卫军"},
    };
    for (const Case& battle : cases) {
        finish(battle.type, battle.star, battle.fields);
        // Victory and defeat screens name the opponent in different nodes, and the stars tell
        // which screen is up.
        EXPECT_EQ(textOf(battle.star > 0 ? "txt_name_right" : "text_name2"), battle.name)
            << battle.type << " " << battle.fields;
        goBack();
    }
}

TEST_F(ResultsTest, TheGuildWarDefeatNamesTheGuardPaysItsMeritAndWaitsOutARefusedRepeat) {
    const Heard<event::GuildWarOpt> news;
    finish(BATTLE_TYPE_GUILDBATTLE, 0, R"(defplayer { uid: "2" })", {.score = 10, .starTemp = 2, .starLast = 1});
    advance(1);
    screenshot("result_guildwar_lose");
    EXPECT_EQ(textOf("text_name2"), "军团守卫军");
    // The guard's own power takes the place of the 251900 in the record, just as its name does.
    EXPECT_EQ(textOf("text_power2"), "90368");
    EXPECT_TRUE(shows("1560金币") && shows("10战功"));

    // The player is not in the war's list, so the model refuses, and the screen stays for another try.
    for (int tries = 0; tries < 2; ++tries) {
        tap("button_battleagain");
        settle();
        EXPECT_EQ(screenName(), "Battle_GuildWar_Lose_ViewLogic");
    }
    EXPECT_TRUE(news.empty());
    EXPECT_TRUE(exits.empty());
    goBack();
    // The map hears of the attack on leaving the screen and not on the refused repeats.
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].starTemp, 2);

    finish(BATTLE_TYPE_GUILDBATTLE, 0, R"(defplayer { uid: "2" })", {.fromLog = true, .starTemp = 2});
    EXPECT_FALSE(findShown("button_battleagain"));
    EXPECT_EQ(textOf("Text_40"), "");
    goBack();
    EXPECT_EQ(news.size(), 1u);
}

TEST_F(ResultsTest, APromotionHoldsTheIntroBack) {
    const Opened<route::GlobalArenaPromotionSuccess> popups;
    // A smaller gradeid is the higher grade, so going from 2 to 1 is a promotion, and the popup
    // comes before the intro.
    finish(BATTLE_TYPE_GLOBALARENA, 3, {},
           {.fromLog = true, .win = true, .score = -1, .gradeid = 1, .lastGradeid = 2, .rankDelta = 19});
    advance(3);
    EXPECT_EQ(popups.at(0).gradeid, 1);
    EXPECT_FALSE(findShown("Button_battle_share"));
    // The confetti that fell behind the popup is not what the intro starts with.
    const auto* confetti = dynamic_cast<const ParticleSystem*>(findShown("confetti"));
    ASSERT_TRUE(confetti);
    // Confetti has to be in the air for the check after the popup to mean anything.
    ASSERT_GT(confetti->getParticleCount(), 0);
    postEvent(event::GlobalArena_ClosePromotionSuccess{});
    // No time passes after the popup closes, so the particles are cleared by the event and have
    // not simply died out.
    EXPECT_EQ(confetti->getParticleCount(), 0);
    advance(3);
    EXPECT_TRUE(shows("保护中无法抢夺"));
    EXPECT_EQ(textOf("txt_globalarena_ranknum"), "19");
}

TEST_F(ResultsTest, StatisticsSortEachSideAndSurviveABattleWithoutDamage) {
    finish(BATTLE_TYPE_ARENA, 3);
    // Damage is listed by tank id. In kSides 1, 2, 3 and 5 belong to the attacker and 9 to the
    // defender, so the list mixes both sides and is in no order of damage.
    BattleLogic::get()._damageList = {{"1", 21500}, {"2", 86017}, {"3", 40210}, {"5", 7}, {"9", 43009}};
    open(route::BattleStatistic{});
    advance(2);
    screenshot("result_statistics");
    const auto heightOf = [this](const char* damage) { return findShown(damage)->convertToWorldSpace({}).y; };
    ASSERT_TRUE(findShown("86017") && findShown("21500") && findShown("43009") && findShown("7"));
    EXPECT_GT(heightOf("86017"), heightOf("21500"));
    // The strongest tank of each side stands in its first row, so 86017 and 43009 share a height
    // although their values differ.
    EXPECT_EQ(heightOf("86017"), heightOf("43009"));
    tap("Button_close");
    settle();

    // Without damage the greatest value is 0, and a bar reckoned as a share of it would divide by
    // zero. It has to stand at 0 percent.
    BattleLogic::get()._damageList = DamageList{};
    open(route::BattleStatistic{});
    advance(2);
    EXPECT_EQ(dynamic_cast<ProgressBar&>(*findShown("LoadingBar_1")).getPercent(), 0);
}

TEST_F(ResultsTest, SharingMarksOnlyItsCopyCutsBetweenCharactersAndWaitsOutARefusal) {
    finish(BATTLE_TYPE_ARENA, 3, R"(defplayer { uid: "12" })");
    open(route::BattleShare{});
    settle();
    screenshot("result_share");
    // It is left by its cancel button alone.
    EXPECT_TRUE(findShown("Button_cancel"));
    EXPECT_FALSE(findShown("btn_close"));
    std::string comment = "a";
    // One letter and 19 characters make 20 characters but 1 + 19 * 3 = 58 bytes in UTF-8. The
    // extra one typed below is the 21st and is cut whole; a cut by bytes could split a character.
    for (int i = 0; i < 19; ++i) comment += "胜";
    dynamic_cast<EditBox&>(*findShown("TextField_1")).setText(comment + "利");
    tap("Button_sure");
    // A refusal shows no failure message and keeps the dialog open, so the player can send again.
    server.push<pb::DseBattleRecord>("res: 1");
    settle();
    EXPECT_FALSE(shows("分享失败"));
    EXPECT_TRUE(findShown("Button_sure"));

    tap("Button_sure");
    const pb::DceBattleRecord shared = server.sent<pb::DceBattleRecord>().at(1);
    EXPECT_EQ(shared.content(), comment);
    // This is the second request. A single mark at the end shows that the first attempt marked a
    // copy; had it changed the battle record, the name would now carry two.
    EXPECT_EQ(shared.defender().name(), "碧海青天|");
    server.push<pb::DseBattleRecord>("res: 0");
    settle();
    EXPECT_FALSE(findShown("Button_sure"));
}

}  // namespace
}  // namespace zorvy
