/*
 * Drives the team formation screen through touches and server replies, both as it stands and as a
 * base for another screen. The derived screen adds a panel of its own by overriding how the panels
 * are listed, how they are drawn and whether ships may move. The fixture gives the player two
 * ships in the first two places, and the tests read the outcome from the cards on show and from
 * the requests sent.
 */
#include "components/formation/TeamFormationViewLogic.h"
#include "engine/input/Input.h"
#include "model/fleet/FormationData.h"
#include "model/fleet/TankInfo.h"
#include "protocol/formation.pb.h"
#include "tests/components/ComponentTest.h"
#include "tests/support/FakePrompts.h"

namespace zorvy {
namespace {

/// What a mode's formation makes of the base: a second panel that shows an opponent's ships, which cannot be moved.
class OpponentFormation : public TeamFormationViewLogic {
public:
    static constexpr int Panel_Own = Panel_Team;
    static constexpr int Panel_Enemy = Panel_Custom;

    OpponentFormation() : TeamFormationViewLogic("fleet/TeamFormationView", FORMATION_ID_5) {}

    using TeamFormationViewLogic::panelTypes;
    /// As a switch button does.
    void show(int type) {
        // Switching comes first because Update draws whichever panel is current.
        switchToType(type);
        Update();
    }

private:
    void initPanelType() override {
        // The base fills the list first, so the player's own panel stays in front and the list
        // reads 1, 2.
        TeamFormationViewLogic::initPanelType();
        panelTypes.push_back(Panel_Enemy);
    }
    void Update() override {
        // The player's own panel is left wholly to the base. What follows replaces its drawing and
        // does not add to it.
        if (panelType != Panel_Enemy) return TeamFormationViewLogic::Update();
        reserve1Lock->setVisible(false);
        reserve2Lock->setVisible(false);
        // The items still hold what the other panel put there, so each is emptied before the one
        // ship of the opponent is set.
        for (ItemData& item : _itemListData) {
            item.data.reset();
            item.isEnemy = true;
        }
        // Places count from zero here and from one in the node names, so index 3 is the card in
        // place_4.
        pb::TankData& ship = _itemListData[3].data.emplace();
        ship.set_id("90001");
        ship.set_tankid(12100);
        // All places are redrawn, not just the filled one, or the player's own cards would stay in
        // view.
        for (int place = 0; place < std::ssize(_itemListData); ++place) showPlace(place);
    }
    bool canMoveTank() const override { return panelType != Panel_Enemy; }
};

class FormationBaseTest : public ComponentTest {
protected:
    FormationBaseTest() {
        TankInfo::get().init();
        FormationData::get().init();
        server.push<pb::DseTankList>(R"(tanklist { id: "10001" tankid: 42200 level: 3 }
                                        tanklist { id: "10002" tankid: 12100 level: 4 })");
        // The formation names its ships by the ids from the list just pushed, which puts cards
        // into place_1 and place_2.
        server.push<pb::DseFormation>(R"(formationlist { teamid: 1 tanklist: ["10001", "10002"] })");
    }

    void drag(std::string_view from, std::string_view to) {
        Input& input = Input::get();
        const Vec2 start = findShown(from)->getWorldBox().center();
        const Vec2 end = findShown(to)->getWorldBox().center();
        // Each step of the touch gets a frame of its own, so that the screen sees a press, a move
        // and a release as it would from a finger.
        input.touchBegan(start);
        nextFrame();
        input.touchMoved(end);
        nextFrame();
        input.touchEnded(end);
        nextFrame();
    }

    bool showsIn(std::string_view place, std::string_view part) const {
        // The place itself must be on show, as findShown's result is used without a check.
        return findShown(place)->child(part).isVisible();
    }
};

TEST_F(FormationBaseTest, ADerivedScreenShowsItsOwnPanelWhereNothingMoves) {
    player.level = 1;
    Ref<OpponentFormation> screen = make<OpponentFormation>();
    screen->openView();
    settle();
    EXPECT_EQ(screen->panelTypes, (std::vector{1, 2}));
    EXPECT_TRUE(showsIn("place_9", "img_lock")) << "the reserves wait for a level";

    screen->show(OpponentFormation::Panel_Enemy);
    EXPECT_FALSE(showsIn("place_9", "img_lock"));
    EXPECT_TRUE(showsIn("place_4", "card"));
    EXPECT_FALSE(showsIn("place_1", "card"));
    drag("place_4", "place_1");
    // The drag goes from the filled place to an empty one, and not even a request may leave for
    // the server.
    EXPECT_TRUE(server.sent<pb::DceSetFormation>().empty());
    screenshot("formation_opponent");

    screen->show(OpponentFormation::Panel_Own);
    EXPECT_TRUE(showsIn("place_1", "card"));
    drag("place_1", "place_3");
    // Index 2 of the list sent is place_3, where the ship was dropped.
    EXPECT_EQ(server.lastSent<pb::DceSetFormation>().tanklist(2), "10001");
}

TEST_F(FormationBaseTest, ARefusedOrderOrNamePutsTheScreenBackWithoutAWord) {
    FakePrompts& prompts = FakePrompts::install();
    Ref<TeamFormationViewLogic> screen = make<TeamFormationViewLogic>(route::TeamFormation{});
    screen->openView();
    settle();
    for (const char* refusal : {"res: 1", "res: -1"}) {
        drag("place_1", "place_3");
        // The card moves as soon as it is dropped, before any reply. This makes sure that there is
        // a change for the refusal to undo.
        ASSERT_FALSE(showsIn("place_1", "card")) << refusal;
        server.push<pb::DseSetFormation>(refusal);
        settle();
        // The way back also readies the next pass, which drags from place_1 again.
        EXPECT_TRUE(showsIn("place_1", "card")) << refusal;
    }
    // Of the three replies only 0 brings a toast. The two refusals must pass without one, so the
    // list holds exactly one text.
    for (const char* reply : {"ret: 4", "ret: -1", "ret: 0"}) server.push<pb::DseSetTeamName>(reply);
    EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{"改名成功"});
}

}  // namespace
}  // namespace zorvy
