/*
 * Checks which ships an agent's pool holds and what the agent's window sends when tapped. The pool
 * test calls shipsOf directly and needs no window. The others open one through
 * Shop::openSelectView, settle, and read the labels or the messages that reached the test server.
 */
#include "components/Install.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "protocol/engineer.pb.h"
#include "screens/shop/AgentSelectViewLogic.h"
#include "screens/shop/Install.h"
#include "tables/ShipTables.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

class AgentSelectTest : public ScreenTest {
protected:
    AgentSelectTest() {
        installComponents();
        installShop();
        PlayerData::get().cash = 100000;
    }
};

TEST_F(AgentSelectTest, ThePoolHoldsTheShipsOfTheGradesPaidDrawBestFirst) {
    for (const EngineerGrade grade : {EngineerGrade::Junior, EngineerGrade::Senior, EngineerGrade::Ace}) {
        const std::vector<int> ships = AgentSelectViewLogic::shipsOf(grade);
        ASSERT_FALSE(ships.empty());
        // Neighbours are compared from the second ship on. Equal qualities may stand in any order:
        // 5, 5, 4 passes, 4, 5 does not.
        for (std::size_t at = 1; at < ships.size(); ++at) {
            EXPECT_GE(TankDataTemplate::find(ships[at - 1])->quality, TankDataTemplate::find(ships[at])->quality);
        }
    }
    // The ace always brings an orange ship; the junior never does.
    EXPECT_EQ(TankDataTemplate::find(AgentSelectViewLogic::shipsOf(EngineerGrade::Ace).back())->quality, 5);
    // With the best first, one ship speaks for a whole pool: the last is the ace's worst, and the
    // first is the junior's best.
    EXPECT_LT(TankDataTemplate::find(AgentSelectViewLogic::shipsOf(EngineerGrade::Junior).front())->quality, 5);
}

TEST_F(AgentSelectTest, TheSeniorAgentsViewDispatchesOnceOrTenTimes) {
    Shop::openSelectView(3);
    settle();
    EXPECT_EQ(textOf("txt_title"), EngineerDataTemplate::findOrBlank(3).name);
    EXPECT_TRUE(findShown("btn_ten"));
    screenshot("agent_select_senior");
    tap("btn_ten");
    // Ten draws travel as one message with its flag set, not as ten messages.
    ASSERT_EQ(server.sent<pb::DceEngineer>().size(), 1u);
    EXPECT_EQ(server.lastSent<pb::DceEngineer>().id(), 3);
    EXPECT_TRUE(server.lastSent<pb::DceEngineer>().tencount());
}

TEST_F(AgentSelectTest, OtherAgentsHaveNoTenfoldDispatch) {
    Shop::openSelectView(1);
    settle();
    EXPECT_EQ(textOf("txt_title"), EngineerDataTemplate::findOrBlank(1).name);
    EXPECT_FALSE(findShown("btn_ten"));
    tap("btn_close");
    settle();
    EXPECT_FALSE(findShown("txt_pool"));
}

}  // namespace
}  // namespace zorvy
