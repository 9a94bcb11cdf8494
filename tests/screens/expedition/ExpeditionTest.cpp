/*
 * Drives the expedition screens through a fake server: each test pushes replies as protobuf text,
 * taps or drags on nodes found by name, and checks what shows and which requests went out. The
 * fixture installs the screens, initialises the shared ExpeditionData and offers helpers that
 * bring a run to a given stage or to the line-up before a battle. A push changes the model at
 * once, while the screens need settle() or advance() to catch up, so most checks come after one of
 * these. Some tests also write flags such as _isNewDay straight into the model, to stand for a
 * change that no reply announces.
 */
#include "components/Install.h"
#include "core/Lang.h"
#include "core/events/ExpeditionEvents.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "model/modes/ExpeditionData.h"
#include "model/player/PlayerData.h"
#include "routes/ExpeditionRoutes.h"
#include "routes/Router.h"
#include "screens/expedition/ExpeditionStep.h"
#include "screens/expedition/Install.h"
#include "tests/support/Dims.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/SceneHelper.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

// One ship for each state that the tests tell apart: "1" is damaged (40 of 100), "2" is a wreck
// (0) and "3" is whole. The fourth position has no ship and no id.
constexpr char kFleet[] = R"(ret: 0
    formationlist { id: "1" tankid: 10100 maxhp: 100 curhp: 40 }
    formationlist { id: "2" tankid: 40100 maxhp: 100 curhp: 0 }
    formationlist { id: "3" tankid: 30200 maxhp: 100 curhp: 100 }
    formationlist { tankid: 0 })";

class ExpeditionTest : public ScreenTest {
protected:
    ExpeditionTest() {
        installComponents();
        installExpedition();
        expedition.init();
    }

    // The state is sent twice: the first push makes the run known before the screen opens, the
    // second stands for the answer to the opening. `run` is appended as further protobuf text
    // fields, so it must be valid in that form.
    void enter(const std::string& run) {
        const std::string state = "open: true clgtimes: 3 macth: true " + run;
        server.push<pb::DseExpeditionEnter>(state);
        open(route::Expedition{});
        server.push<pb::DseExpeditionEnter>(state);
        settle();
    }
    // Goes from stage 1 through the single opponent to the formation. Both sides get the same
    // ships, and only isenemy tells the two replies apart.
    void faceOpponent() {
        enter("index: 1");
        server.push<pb::DseExpeditionEnemyData>(R"(ret: 0 enemylist { difficult: 1 enemyInfo { uid: "7" } })");
        settle();
        tap("Button_Fight_1");
        server.push<pb::DseExpeditionSetFormationData>(std::string(kFleet) + " isenemy: true");
        server.push<pb::DseExpeditionSetFormationData>(kFleet);
        settle();
    }
    Vec2 placeOf(std::string_view name) const { return findShown(name)->getPosition(); }
    // Positions are taken in the coordinates of Panel_singleformation and turned into window
    // coordinates for the input, so the ship and the target must both be placed within that panel.
    // A name that is not shown would be dereferenced as null in placeOf.
    void drag(std::string_view ship, Vec2 to) {
        const Node& field = *findShown("Panel_singleformation");
        Input::get().touchBegan(field.convertToWorldSpace(placeOf(ship)));
        Input::get().touchMoved(field.convertToWorldSpace(to));
        Input::get().touchEnded(field.convertToWorldSpace(to));
        settle();
    }

    // Refers to the one instance that the screens read too, so what a test writes here takes
    // effect on them.
    ExpeditionData& expedition = ExpeditionData::get();
};

TEST_F(ExpeditionTest, ASwapOutlastsALookAtTheEnemy) {
    faceOpponent();
    tap("btn_switch1");
    EXPECT_FALSE(shows("拖动战舰可交换位置")) << "the hint belongs to the line-up alone";
    drag("ProjectNode_1", placeOf("berth_7"));
    EXPECT_TRUE(server.sent<pb::DceExpeditionSetFormation>().empty()) << "that position is beyond the line-up";

    // Ship "1" trades places with the empty fourth position: 1, 2, 3, none becomes none, 2, 3, 1.
    // The request names an empty position "0", though the server's fleet gave it no id.
    drag("ProjectNode_1", placeOf("berth_4"));
    const auto order = server.lastSent<pb::DceExpeditionSetFormation>().tanklist();
    EXPECT_EQ(std::vector(order.begin(), order.end()), (std::vector<std::string>{"0", "2", "3", "1"}));
    server.push<pb::DseExpeditionSetFormation>("ret: 0");
    // Looking at the enemy and back builds the line-up's view from the model again: position 1
    // must still be the empty one and position 4 the filled one.
    tap("btn_switch2");
    tap("btn_switch1");
    EXPECT_TRUE(findShown("ship_bg_1"));
    EXPECT_FALSE(findShown("ship_bg_4"));
}

TEST_F(ExpeditionTest, AReserveLockShowsWhileItsPositionIsClosed) {
    PlayerData::get().level = 80;  // eight main positions and the first reserve
    enter("index: 1");
    open(route::ExpeditionFormation{});
    std::string fleet = "ret: 0";
    // Ten ships fill all positions, but level 80 opens nine, so the tenth, the second reserve,
    // holds a ship while closed.
    for (int position = 1; position <= 10; ++position)
        fleet += fmt::format(R"( formationlist {{ id: "{0}" tankid: 10100 maxhp: 100 curhp: 100 }})", position);
    server.push<pb::DseExpeditionSetFormationData>(fleet);
    settle();
    screenshot("expedition_reserves");
    EXPECT_FALSE(findShown("Sprite_reserve1"));
    EXPECT_TRUE(findShown("Sprite_reserve2")) << "a ship on a closed position leaves it closed";
}

TEST_F(ExpeditionTest, ANewDayBehindTheCoverStillLeadsIntoTheBattle) {
    faceOpponent();
    expedition._isNewDay = true;
    bool started = false;
    // The second event is posted from the first one's callback, so `started` turns true only if
    // both closings run their callbacks despite the new day.
    postEvent(event::Expedition_Formation_Close{
        [&] { postEvent(event::Expedition_EnemyView_Close{[&] { started = true; }}); }});
    settle();
    EXPECT_TRUE(started);
}

TEST_F(ExpeditionTest, HealingGoesOnlyToDamagedShipsThatAreAfloat) {
    const int heal =
        ExpeditionBuffTemplate::where(&ExpeditionBuffTemplate::BuffType, ExpeditionBuffType::Heal)[0]->Buffid;
    enter("index: 3");
    server.push<pb::DseExpeditionSetFormationData>(kFleet);
    server.push<pb::DseExpeditionBuffData>(
        fmt::format("star: 20 bufflist {{ buffid: {} }} bufflist {{ buffid: 1 }} bufflist {{ buffid: 39 }}", heal));
    settle();
    screenshot("bonus");
    tap("Panel_Buff_1");
    server.push<pb::DseExpeditionSetFormationData>(kFleet);
    settle();
    // The wreck and the whole ship are tapped before the damaged one, so a wrongly accepted tap
    // would show up in the request's list.
    for (const char* ship : {"ProjectNode_2", "ProjectNode_3", "ProjectNode_1"}) tap(ship);
    screenshot("healing");
    tap("Button_Expedition_Confirm");
    settle();
    // With more than one use available a further confirmation stands before the request. The
    // number comes from the templates, so the test asks the model rather than assuming it.
    if (ExpeditionData::getCanUseBuffNum(heal) > 1) tap("确 认");
    settle();

    const auto request = server.lastSent<pb::DceExpeditionBuffUse>();
    EXPECT_EQ(request.buffid(), heal);
    // Stops the test here on an empty list, as tanklist(0) below needs an element.
    ASSERT_EQ(request.tanklist_size(), 1);
    EXPECT_EQ(request.tanklist(0), "1");
}

TEST_F(ExpeditionTest, RepairsGoOnlyToWrecks) {
    const int repair =
        ExpeditionBuffTemplate::where(&ExpeditionBuffTemplate::BuffType, ExpeditionBuffType::Repair)[0]->Buffid;
    enter("index: 3");
    server.push<pb::DseExpeditionSetFormationData>(kFleet);
    server.push<pb::DseExpeditionBuffData>(fmt::format("star: 50 bufflist {{ buffid: {} }}", repair));
    settle();
    tap("Panel_Buff_1");
    server.push<pb::DseExpeditionSetFormationData>(kFleet);
    settle();
    // Ship "1" has 40 hit points left, so it is refused with a message. Ship "2" at 0 is accepted.
    tap("ProjectNode_1");
    EXPECT_TRUE(shows(getLang("请选择已损毁的坦克进行修复")));
    tap("ProjectNode_2");
    tap("Button_Expedition_Confirm");
    settle();
    if (ExpeditionData::getCanUseBuffNum(repair) > 1) tap("确 认");
    settle();
    EXPECT_THAT(server.lastSent<pb::DceExpeditionBuffUse>().tanklist(), testing::ElementsAre("2"));
}

TEST_F(ExpeditionTest, ANewDayClosesThePickerAndTheChestWithoutASkip) {
    enter("index: 12");
    server.push<pb::DseExpeditionBoxData>("freenum: 3 buynum: 15");
    settle();
    tap("Button_OpenBatch");
    settle();
    // Four taps raise the count from 1 to 5. Three openings are free, so the price of 35 is for
    // the other two.
    for (int count = 1; count < 5; ++count) tap("addone");
    EXPECT_EQ(textOf("price_num"), "35");

    // The day turns while the picker is open. Confirming must then close both screens, send no
    // opening and clear the flag.
    expedition._isNewDay = true;
    tap("btn_sure");
    settle();
    settle();
    EXPECT_FALSE(findShown("Button_Open"));
    EXPECT_TRUE(server.sent<pb::DceExpeditionBoxOpen>().empty());
    EXPECT_FALSE(expedition._isNewDay);
}

TEST_F(ExpeditionTest, TheChestPricesItsNextPaidOpeningOnceTheFreeOnesAreGone) {
    struct Case {
        const char* counts;
        bool priced;
        const char* price;
    };
    enter("index: 12");
    // The same open chest takes all three replies in turn, so going from free to paid is covered
    // too. The empty price of the first case is never compared.
    for (const Case& chest : {Case{"freenum: 3 buynum: 15", false, ""}, Case{"freenum: 0 buynum: 13", true, "25"},
                              Case{"freenum: 0 buynum: 0", true, "0"}}) {
        SCOPED_TRACE(chest.counts);
        server.push<pb::DseExpeditionBoxData>(chest.counts);
        settle();
        EXPECT_EQ(static_cast<bool>(findShown("Panel_cost")), chest.priced);
        EXPECT_EQ(static_cast<bool>(findShown("Text_FreeOpen")), !chest.priced);
        if (chest.priced) EXPECT_EQ(textOf("Text_Cost_2"), chest.price);
    }
    screenshot("expedition_chest_spent");
}

TEST_F(ExpeditionTest, TheChestsPreviewListsItsLoot) {
    enter("index: 12");
    server.push<pb::DseExpeditionBoxData>("freenum: 3 buynum: 15");
    settle();
    tap("btn_preview_drops");
    settle();
    // One tab, named for the loot, and icons without counts.
    EXPECT_EQ(dynamic_cast<Button&>(*findShown("tab_1")).getCaption(), "战利品预览");
    EXPECT_TRUE(dynamic_cast<Button&>(*findShown("tab_1")).isSelected());
    EXPECT_FALSE(findShown("tab_2"));
    EXPECT_EQ(textOf("txt_desc"), "开启战利品宝箱可能获得下列道具：");
    EXPECT_TRUE(findShown("item_txt"));
    EXPECT_FALSE(findShown("num_bg"));
    screenshot("expedition_loot_preview");
    // The page hides the chest, without a popup's frame of its own, and closing it shows the chest again.
    EXPECT_FALSE(findShown("Button_Open"));
    // The pointer form of the cast gives null for another kind of logic, which the assertion
    // catches before getFrame() is called.
    auto* page = dynamic_cast<ViewBaseLogic*>(ViewStack::get().getLogicLvByName("LA_ShopAwardPanel").logic);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->getFrame());
    tap("btn_close");
    settle();
    EXPECT_TRUE(findShown("Button_Open"));
}

TEST_F(ExpeditionTest, TheRunsBonusesKeepEveryDigit) {
    // The bonuses come in hundredths of a percent: 250 reads 2.5%. The nine digits of 123456789
    // are more than a float can hold exactly, so rounding on the way to the text would show.
    enter("index: 1 attackadd: 250 defendadd: 0 hpadd: 123456789");
    EXPECT_EQ(textOf("Text_Attack_Num"), "+2.5%");
    EXPECT_EQ(textOf("Text_Defense_Num"), "+0%");
    EXPECT_EQ(textOf("Text_HP_Num"), "+1234567.89%");
}

TEST_F(ExpeditionTest, AFinishedRunIsCelebratedOnce) {
    std::string run = "index: 15 isend: true";
    for (int stage = 0; stage < kExpeditionStages; ++stage) run += " used: true";
    enter(run);
    advance(1.6);
    screenshot("finished");
    EXPECT_TRUE(findShown("Sprite_Congrats"));
    EXPECT_FALSE(findShown("Button_Fight"));
    EXPECT_EQ(ExpeditionData::fireworks(), ExpeditionData::Fireworks::Played);
}

// The run is known from the login, and the server's answer to the opening comes while the banner is coming down.
TEST_F(ExpeditionTest, TheAnswerToTheOpeningLetsTheBannerLand) {
    std::string run = "open: true index: 15 isend: true";
    for (int stage = 0; stage < kExpeditionStages; ++stage) run += " used: true";
    // enter() would not do here: it settles after the second push, and the banner would have
    // landed before it could be looked at.
    server.push<pb::DseExpeditionEnter>(run);
    open(route::Expedition{});
    advance(.05);
    server.push<pb::DseExpeditionEnter>(run);
    advance(.05);
    EXPECT_GT(findShown("Sprite_Congrats")->getScaleX(), 1.5f) << "the banner still comes down";
    settle();
    EXPECT_FLOAT_EQ(findShown("Sprite_Congrats")->getScaleX(), 1);
    EXPECT_GT(std::ssize(findShown("Panel_fireworks")->getChildren()), 0);
}

TEST_F(ExpeditionTest, ANewRunPutsOutTheFireworksAtOnce) {
    std::string run = "index: 15 isend: true";
    for (int stage = 0; stage < kExpeditionStages; ++stage) run += " used: true";
    enter(run);
    advance(2.5);
    // Counts the visible rockets by adding up booleans. The panel is looked up on each call, so it
    // must still be shown after the new run arrives.
    const auto lit = [this] {
        int shown = 0;
        for (const Ref<Node>& rocket : findShown("Panel_fireworks")->getChildren()) shown += rocket->isVisible();
        return shown;
    };
    // Without a rocket lit beforehand, the zeros below would prove nothing.
    ASSERT_GT(lit(), 0);

    server.push<pb::DseExpeditionEnter>("open: true clgtimes: 3 macth: true index: 1");
    settle();
    EXPECT_EQ(lit(), 0);
    // A rocket still scheduled by the finished run would light up during this wait.
    advance(5);
    screenshot("new_run");
    EXPECT_EQ(lit(), 0);
    EXPECT_TRUE(findShown("Button_Fight"));
    EXPECT_FALSE(findShown("Sprite_Congrats"));
}

// From the radar's sweep to the choice of opponents, the run beneath stays dimmed in every frame, however the dims hand
// over; with a new day the sweep's dim lifts soon after, as nothing comes.
TEST_F(ExpeditionTest, TheRunStaysDimFromTheSweepIntoTheChoice) {
    // How much of the run behind the screens above it the window-wide panels hide, 0 to 1.
    const auto dimmed = [] { return dimmedBy({BASE_LYAER, LEVEL_X_LYAER, SECOND_LYAER}); };
    enter("index: 1");
    for (const bool newDay : {false, true}) {
        SCOPED_TRACE(newDay ? "a new day" : "the same day");
        expedition._isMatch = false;
        server.push<pb::DseExpeditionEnemyData>(R"(ret: 0 enemylist { difficult: 1 enemyInfo { uid: "7" } })");
        advance(1.0 / 60);
        ASSERT_TRUE(findShown("beam"));
        // Set only once the sweep is running, so the day turns in the middle of it.
        expedition._isNewDay = newDay;
        int lifted = -1;
        // Three seconds in single frames, so that even one undimmed frame between two dims is
        // caught. `lifted` keeps the first frame without any dim, or -1 if there was none.
        for (int frame = 0; frame < 180; ++frame) {
            advance(1.0 / 60);
            if (!newDay) EXPECT_GE(dimmed(), 128 / 255.0) << "frame " << frame;
            if (lifted < 0 && dimmed() == 0) lifted = frame;
        }
        EXPECT_EQ(findShown("Button_Fight_1") != nullptr, !newDay);
        EXPECT_EQ(lifted >= 0, newDay);
        // On the same day the choice of opponents is still open. It has to go before the next
        // round, which starts from the bare run.
        if (!newDay) ViewStack::get().getTopLogic()->closeAtOnce();
        settle();
    }
}

}  // namespace
}  // namespace zorvy
