/*
 * Drives the escort screen through the fixture's server and checks the texts, toasts and requests
 * that follow. Player and escort data are shared through get() and filled by the fixture before a
 * screen opens. The tests push protocol messages as text, settle the scene and look nodes up by
 * name; what is pushed before opening must be picked up from the model when the screen opens.
 */
#include <climits>

#include "components/Install.h"
#include "core/Time.h"
#include "engine/text/Label.h"
#include "model/arena/EscortData.h"
#include "model/player/PlayerData.h"
#include "protocol/escort.pb.h"
#include "protocol/mail.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/Router.h"
#include "screens/escort/Install.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

class EscortScreenTest : public ScreenTest {
protected:
    EscortScreenTest() {
        installComponents();
        installEscort();
        // The member initialisers below have run before this body, so player is already bound
        // here. Level 45 passes the level check at 40 until a test lowers it.
        player.userid = "1000001";
        player.level = 45;
        EscortData::get().init();
    }

    PlayerData& player = PlayerData::get();
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(EscortScreenTest, AStartTheServerWouldRefuseIsNotAsked) {
    open(route::Escort{});
    settle();
    server.push<pb::DseEscortGetList>("escorttimes: 3 robtimes: 1");
    settle();
    EXPECT_EQ(textOf("txt_robs"), "今日掠夺1/3");
    tap("btn_begin");
    EXPECT_EQ(prompts.lastToast(), "今日押运次数已用完");

    // No runs are used now, so the second refusal can only come from the level. It is lowered
    // after opening, so the tap has to read the level of that moment.
    server.push<pb::DseEscortGetList>("escorttimes: 0");
    settle();
    player.level = 39;
    tap("btn_begin");
    EXPECT_EQ(prompts.lastToast(), "40级开启押运");
    EXPECT_TRUE(server.sent<pb::DceEscortBegin>().empty());
}

TEST_F(EscortScreenTest, RunsFromAnyTimeShowAndCountDown) {
    open(route::Escort{});
    settle();
    const auto now = Time::getTime();
    // Subtracting the current time from LLONG_MIN would overflow 64 bits; the ordinary third row
    // shows that the list is still drawn and counted down beside the two extremes.
    server.push<pb::DseEscortGetList>(fmt::format(
        R"(escortdata {{ uid: "a" name: "甲" endtime: {} }} escortdata {{ uid: "b" name: "乙" endtime: {} }}
           escortdata {{ uid: "c" name: "丙" endtime: {} }})",
        LLONG_MIN, LLONG_MAX, now + 90));
    settle();
    advance(1);
    EXPECT_TRUE(shows(Time::gap(now + 90 - Time::getTime(), Time::GapForm::Full))) << "of 01:30 from the start";
    EXPECT_TRUE(shows("甲 Lv.0"));
}

// The own escort's time and the rows' times go down with the seconds of the server's clock (which rounds to the
// nearest), whenever the screen opened, and the own escort ends in its last second.
TEST_F(EscortScreenTest, TheTimesFollowTheSecondsOfTheServersClock) {
    const auto end = static_cast<std::int64_t>(clock.now()) + 5;
    server.push<pb::DseEscortData>(fmt::format("state: 1 endtime: {} gold: 500", end));
    advance(0.3);
    open(route::Escort{});
    settle();
    server.push<pb::DseEscortGetList>(fmt::format(R"(escortdata {{ uid: "a" name: "甲" endtime: {} }})", end + 60));
    for (const std::int64_t left : {3, 2, 1}) {
        // Lands 0.4 seconds before the mark: with end at 105 and 3 left the clock reads 101.6,
        // rounds to 102 and leaves 3. The step is taken from clock.now(), so earlier steps do not
        // add up.
        advance(static_cast<double>(end - left) - 0.4 - clock.now());
        EXPECT_EQ(textOf("txt_own_left"), Time::gap(left, Time::GapForm::Full)) << left << " seconds left";
        EXPECT_TRUE(shows(Time::gap(left + 60, Time::GapForm::Full))) << "the row, a minute later";
    }
    advance(static_cast<double>(end) - 0.4 - clock.now());
    EXPECT_TRUE(findShown("panel_idle"));
    EXPECT_FALSE(findShown("panel_running"));
}

TEST_F(EscortScreenTest, ReportsHeldUnreadByTheServerLightTheDotUntilSeen) {
    open(route::Escort{});
    settle();
    const auto asked = server.sent<pb::DceMailList>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type(), 4);
    EXPECT_EQ(findShown("red_dot"), nullptr);

    // Entry b has no readed field, which reads as false, so one of the two is unread.
    server.push<pb::DseMailList>(R"(type: 4 maillist { id: "a" readed: true } maillist { id: "b" })");
    settle();
    EXPECT_EQ(EscortData::get().getUnreadmail(), 1);
    EXPECT_NE(findShown("red_dot"), nullptr);

    tap("btn_report");
    settle();
    EXPECT_EQ(EscortData::get().getUnreadmail(), 0);
    const auto read = server.sent<pb::DceReadMailList>();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].type(), 4);
}

TEST_F(EscortScreenTest, AnUnknownShipIsNamedInTheLaidOutColourAlsoInACellThatShowedAShip) {
    open(route::Escort{});
    settle();
    const auto shipName = [this] { return inRow<Label>("甲 Lv.0", "txt_ship"); };
    server.push<pb::DseEscortGetList>(R"(escortdata { uid: "a" name: "甲" weaponryid: 999 })");
    settle();
    // The colour for an unknown ship is the baseline; ship 2 must change it, or the last
    // comparison would prove nothing about a reused cell.
    const Color laidOut = shipName()->getColor();
    server.push<pb::DseEscortGetList>(R"(escortdata { uid: "a" name: "甲" weaponryid: 2 })");
    settle();
    EXPECT_EQ(shipName()->getString(), "自由轮");
    EXPECT_NE(shipName()->getColor(), laidOut);
    server.push<pb::DseEscortGetList>(R"(escortdata { uid: "a" name: "甲" weaponryid: 999 })");
    settle();
    EXPECT_EQ(shipName()->getString(), "--");
    EXPECT_EQ(shipName()->getColor(), laidOut);
}

}  // namespace
}  // namespace zorvy
