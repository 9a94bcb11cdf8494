/*
 * Runs the tutorial's sequence of steps against a stage that records talks and steps instead of
 * drawing them. An offer names the steps a screen can point at; the manager begins the one that
 * follows the current key, shows its talk if it has one, then the step, and stores the key when
 * the step is left. The current key is the step last stored, and the next one comes from the
 * list's order, not from the number. Levels, the login and a missing role can each change where
 * this goes on.
 */
#include "model/tutorial/GuideManager.h"

#include "core/Config.h"
#include "core/GuideType.h"
#include "core/ServerConfig.h"
#include "core/Tutorial.h"
#include "core/events/AnalyticsEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/scene/Node.h"
#include "model/tutorial/GuideStage.h"
#include "protocol/system.pb.h"
#include "routes/HomeRoutes.h"
#include "routes/LoginRoutes.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the callback of the latest talk, so the test decides when it is read. Call read only after
// a talk was shown, as an empty function throws. A shown value of 0 means that no step is up.
struct FakeStage : GuideStage {
    void showTalk(int talkId, std::function<void()> onRead) override {
        talks.push_back(talkId);
        read = std::move(onRead);
    }
    void showStep(const GuideData& row, const event::GuideTarget& target) override {
        shown = row.key;
        pointed = target.get();
    }
    void closeStep() override { shown = 0; }

    std::vector<int> talks;
    std::function<void()> read;
    int shown = 0;
    const Node* pointed = nullptr;
};

class GuideManagerTest : public ModelTest {
protected:
    GuideManagerTest() { run.provide<GuideStage>(std::make_unique<FakeStage>()); }

    // Setting the key also sends it to the server, so the record is cleared afterwards to leave
    // what the test itself causes.
    void startAt(int key, int level) {
        guide.init();
        guide.DceGuideStep(key);
        player.level = level;
        server.clearSent();
    }

    void logIn(int storedKey, int level, bool hasRole = true) {
        guide.init();
        player.guide = storedKey;
        player.level = level;
        player.createrole = hasRole;
        guide.JudgeStep();
    }

    std::vector<int> stored() const {
        std::vector<int> keys;
        for (const pb::DceGuide& request : server.sent<pb::DceGuide>()) keys.push_back(request.step());
        return keys;
    }

    // The cast holds because the constructor provides this very type.
    static FakeStage& stage() { return static_cast<FakeStage&>(GuideStage::get()); }
    static void offer(std::vector<int> keys) { postEvent(event::Guide_Wanna{std::move(keys)}); }

    GuideManager& guide = GuideManager::get();
    Opened<route::Home> homes;
    Opened<route::RoleCreation> roleCreations;
    Heard<event::Battle_Enter> battles;
};

TEST_F(GuideManagerTest, AStepBeginsInItsTurnAfterItsTalkAndOnlyOnce) {
    startAt(6, 1);
    offer({7});
    EXPECT_FALSE(guide._isGuide) << "105 follows 6";

    guide.DceGuideStep(105);
    // 7 is picked although 10 is listed first, since 7 follows 105. While its talk is unread,
    // leaving and going on have no effect and the key stays at 105.
    offer({10, 7});
    postEvent(event::Guide_Exit{});
    postEvent(event::Guide_Next{});
    EXPECT_THAT(stage().talks, ElementsAre(5));
    EXPECT_EQ(guide.getCurKey(), 105);

    stage().read();
    EXPECT_EQ(stage().shown, 7);
    postEvent(event::Guide_Exit{});
    EXPECT_THAT(stored(), ElementsAre(105, 7));

    // Even with the key set back, 7 does not begin a second time.
    guide.DceGuideStep(105);
    offer({7});
    EXPECT_FALSE(guide._isGuide);
}

TEST(GuideStepListTest, TheOrderIsNotTheNumbering) {
    using namespace GuideStepList;
    struct Case {
        int key, position;
    };
    for (const Case each : {Case{1, 1},
                            {105, 7},
                            {7, 8},
                            {106, 14},
                            {88, 89},
                            {107, 90},
                            {108, 91},
                            {109, 95},
                            {99, 103},
                            {111, 104},
                            {113, 106},
                            {115, 108}}) {
        // 105 is slotted in between 6 and 7, so 7 stands at place 8. The lookup must give the same
        // pair in both directions.
        EXPECT_EQ(getStepByKey(each.key), each.position) << each.key;
        EXPECT_EQ(getKeyByStep(each.position), each.key) << each.position;
    }
    // Removed steps, the level-up records and numbers never used have no place.
    for (const int key : {0, -1, 72, 96, 100, 104, 116}) EXPECT_EQ(getStepByKey(key), 0) << key;
    for (const int position : {0, -1, 109}) EXPECT_EQ(getKeyByStep(position), 0) << position;
    EXPECT_EQ(keyAfter(6), 105);
    EXPECT_EQ(keyAfter(88), 107);
    EXPECT_EQ(keyAfter(115), 0);
    // 115 has a place in the order but no row, so it can be stored but not shown.
    for (const int key : {100, 104, 114, 115}) EXPECT_EQ(findRow(key), nullptr) << key;
}

TEST_F(GuideManagerTest, AnOfferBeginsOnlyTheNextStepAndForgetsWhereTheOthersPointed) {
    const Ref<Node> button = make<Node>();
    startAt(0, 1);
    offer({7, 1});
    EXPECT_EQ(stage().shown, 1);
    postEvent(event::Guide_Exit{});

    guide.DceGuideStep(10);
    postEvent(event::Guide_Set_Location{{{11, button}}});
    // 12 is not next and begins nothing, yet this offer uses up the place set for 11, which then
    // shows without a target. Places have to be set again before the offer they belong to.
    offer({12});
    offer({11});
    EXPECT_EQ(stage().shown, 11);
    EXPECT_EQ(stage().pointed, nullptr) << "the places went with the offer before";
    postEvent(event::Guide_Exit{});

    postEvent(event::Guide_Set_Location{{{11, button}, {12, button}}});
    offer({12});
    EXPECT_EQ(stage().pointed, button.get());
}

TEST_F(GuideManagerTest, LeavingTheShipListGoesHomeJustAfterTheStepIsStored) {
    const Heard<event::MenuOpt_BackHome> goings;
    startAt(8, 1);
    offer({9});
    postEvent(event::Guide_Exit{});
    // The key is stored within the exit itself, while going home waits until time has moved on.
    EXPECT_THAT(stored(), ElementsAre(9));
    EXPECT_THAT(goings, IsEmpty());
    advance(0.1);
    EXPECT_EQ(goings.size(), 1u);
}

TEST_F(GuideManagerTest, NothingFollowsTheLastStep) {
    startAt(113, 80);
    offer({114, 115});
    // 114 has no row, so neither the offer nor going on shows a step.
    postEvent(event::Guide_Next{});
    EXPECT_EQ(stage().shown, 0);
    EXPECT_FALSE(guide.onGuideWannaWithNoShow({114}));

    guide.DceGuideStep(115);
    server.clearSent();
    postEvent(event::Guide_Next{});
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(GuideManagerTest, AChapterWaitsForExactlyItsLevel) {
    startAt(55, 7);
    // Step 56 wants level 8 exactly, so 9 is refused just as 7 is.
    for (const int level : {7, 9}) {
        player.level = level;
        offer({56});
        EXPECT_EQ(stage().shown, 0) << level;
    }
    player.level = 8;
    // With this switch on, the step is refused even at its level. With it off, the question is
    // answered yes without beginning the step, which is why isShowDialog is still true until the
    // offer.
    ServerConfig::get().IOS_REVIEW = true;
    EXPECT_FALSE(guide.onGuideWannaWithNoShow({56}));
    ServerConfig::get().IOS_REVIEW = false;
    EXPECT_TRUE(guide.onGuideWannaWithNoShow({56}));
    EXPECT_TRUE(guide.isShowDialog());
    offer({56});
    EXPECT_EQ(stage().shown, 56);
    EXPECT_FALSE(guide.isShowDialog());
}

TEST_F(GuideManagerTest, TheDailyEventsHaveATalkAfterwardsAndTheFirstRechargeIsPassedOver) {
    startAt(71, 12);
    // 73 follows 71 directly, as 72 has no place in the order. Talk 32 comes before the step and
    // 33 after it.
    offer({73});
    stage().read();
    postEvent(event::Guide_Exit{});
    EXPECT_THAT(stage().talks, ElementsAre(32, 33));

    player.level = 13;
    offer({74});
    // The offer of 74 shows nothing and stores 75 instead, so the sequence goes on behind both.
    EXPECT_THAT(stored(), ElementsAre(73, 75));
    EXPECT_FALSE(guide._isGuide);
}

TEST_F(GuideManagerTest, TheEndOfTheFirstHalfIsReported) {
    const Heard<event::Statistics_GuideFinished> reports;
    startAt(54, 6);
    offer({55});
    stage().read();
    postEvent(event::Guide_Exit{});
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(GuideManagerTest, AResumeGoesBackToAStepThatCanBeReached) {
    struct Case {
        int stored, level, current;
    };
    guide.init();
    for (const Case each : {Case{6, 1, 105},
                            {11, 1, 9},
                            {12, 2, 106},
                            {100, 2, 106},
                            {101, 3, 21},
                            {21, 2, 18},
                            {34, 4, 33},
                            {43, 5, 45},
                            {54, 6, 53},
                            {62, 10, 61},
                            {62, 11, 62},
                            {73, 13, 74},
                            {108, 17, 89},
                            {95, 19, 92},
                            {60, 20, 99},
                            {60, 21, 111},
                            {113, 22, 113},
                            {60, 80, 114}}) {
        player.level = each.level;
        // The level moves the stored key either way: 62 becomes 61 at level 10 and stays 62 at 11,
        // while 60 jumps to 114 at level 80. Key 100 has no place in the order, yet leads to 106
        // at level 2. The result is not sent to the server.
        guide.onNextGuide(each.stored);
        EXPECT_EQ(guide.getCurKey(), each.current) << each.stored << " at level " << each.level;
    }
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(GuideManagerTest, ABattleThatBroughtNoLevelIsPointedAtAgainOnceTheHarbourIsBack) {
    using namespace GuideType;
    // The harbour makes this same offer after a defeat and after a victory; the current key and
    // the level decide what comes of it.
    const std::vector<int> harbour{MainView_TeamBtn_3, MainView_ShopBtn, MainView_PVEBtn_2, MainView_PVEBtn};
    startAt(TanListView_ChangeBtn, 1);
    offer({MainView_PVEBtn});
    stage().read();
    postEvent(event::Guide_Exit{});

    // The first battle was lost, and its defeat screen led home.
    guide.DceGuideStep(CampaignNormalView_BattleBtn_1);
    offer({FirstBattle_CloseView, FirstBattle_CloseView_2});
    EXPECT_EQ(stage().shown, FirstBattle_CloseView_2);
    postEvent(event::Guide_Exit{});
    // The level is still 1, so the key goes back to TanListView_ChangeBtn and is stored, and the
    // talk and the button come again.
    offer(harbour);
    stage().read();
    EXPECT_EQ(stage().shown, MainView_PVEBtn);
    EXPECT_EQ(stage().talks.back(), 7);
    postEvent(event::Guide_Exit{});

    // Won, it leads on; the second, refused, is asked for again.
    guide.DceGuideStep(FirstBattle_CloseView_2);
    // The new level marks the victory, so the same offer now leads to the shop, once its talk is
    // read.
    player.level = 2;
    offer(harbour);
    EXPECT_EQ(stage().shown, 0);
    stage().read();
    EXPECT_EQ(stage().shown, MainView_ShopBtn);
    postEvent(event::Guide_Exit{});
    guide.DceGuideStep(CampaignNormalView_BattleBtn_2);
    // Level 2 has not changed since the second battle, so the key goes back again, this time to
    // TanListView_ChangeBtn_2.
    offer(harbour);
    stage().read();
    EXPECT_EQ(stage().shown, MainView_PVEBtn_2);
    EXPECT_THAT(stored(), ElementsAre(MainView_PVEBtn, CampaignNormalView_BattleBtn_1, FirstBattle_CloseView_2,
                                      TanListView_ChangeBtn, MainView_PVEBtn, FirstBattle_CloseView_2, MainView_ShopBtn,
                                      CampaignNormalView_BattleBtn_2, TanListView_ChangeBtn_2));
}

TEST_F(GuideManagerTest, WithoutARoleAnEarlyStepStartsAgainFromTheScriptedBattle) {
    logIn(3, 1, false);
    // Judging a second time must not open the home screen again.
    guide.JudgeStep();
    EXPECT_EQ(stage().shown, 1);
    EXPECT_EQ(homes.size(), 1u);
}

TEST_F(GuideManagerTest, AnAccountThatSkippedItStoresTheLastStep) {
    // 250 is no step of the order, and 115, the last one, is stored in its place.
    logIn(250, 1);
    EXPECT_THAT(stored(), ElementsAre(115));
}

TEST_F(GuideManagerTest, AStoredFirstBattleWithoutARoleIsFoughtAfterItsCreation) {
    logIn(6, 1, false);
    EXPECT_EQ(roleCreations.size(), 1u);
    guide.onRoleCreated([] {});
    EXPECT_EQ(battles.at(0).targetID, "100101");
    postEvent(event::Guide_Next{});
    EXPECT_THAT(stage().talks, ElementsAre(4));
}

TEST_F(GuideManagerTest, ALaterStepWithoutARoleOpensItsScreenOnceAfterTheCreation) {
    const Heard<event::TeamView_OpenView> fleetScreens;
    logIn(7, 1, false);
    guide.onRoleCreated([] {});
    // The role's creation and this event together open the fleet screen once, not twice.
    postEvent(event::Guide_Step_OpenTeamView{});
    EXPECT_EQ(fleetScreens.size(), 1u);
    EXPECT_THAT(battles, IsEmpty());
}

TEST_F(GuideManagerTest, SwitchedOffItStillLeadsToARoleAndLeavesTheBackKeyAlone) {
    // Set before the login, where the tutorial decides what to open. A role is still required, but
    // the callback runs at once, no battle follows and isShowDialog stays true.
    Config::get().UserGuide = false;
    logIn(0, 1, false);
    EXPECT_EQ(roleCreations.size(), 1u);
    bool closed = false;
    Tutorial::get().onRoleCreated([&] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_THAT(battles, IsEmpty());
    EXPECT_TRUE(Tutorial::get().isShowDialog());
}

}  // namespace
}  // namespace zorvy
