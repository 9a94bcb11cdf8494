/*
 * Takes two ships through the stages of strengthening and checks which step and which ship the
 * hint names at each. A ship is changed by pushing its record again under the same id.
 */
#include "model/fleet/StrengthenHints.h"

#include "routes/FleetRoutes.h"
#include "tests/model/fleet/FleetTest.h"

namespace zorvy {
namespace {

using namespace StrengthenHints;
using StrengthenHintsTest = FleetTest;

TEST_F(StrengthenHintsTest, LevelsComeBeforeSkillsQualityAndTraining) {
    const std::string mastered = "skillid: 40210 rageskillid: 50210 passiveskillid: 60110";
    const auto hint = [] {
        const TankHint found = getTankStrengthenMethod().value();
        return std::pair(found.type, found.activeTankSid);
    };
    player.level = 5;
    EXPECT_FALSE(getTankStrengthenMethod());
    server.push<pb::DseUpdateFormation>("teamid: 1 tanklist: ['ship1', '0', 'never', 'ship2']");
    own("ship1", 10100, 5, "skillid: 40210");
    // ship2 lags a level behind the player, and that outweighs the skills ship1 still lacks.
    own("ship2", 10100, 4, mastered);
    EXPECT_EQ(hint(), std::pair(TankHint::Type::Level, std::string("ship2")));

    own("ship2", 10100, 5, mastered);
    EXPECT_EQ(hint(), std::pair(TankHint::Type::Skill, std::string("ship1")));
    EXPECT_EQ(getTankStrengthenMethod()->activeSkillId, 50201);

    // ship1 now has mastered skills and the higher template, so only ship2 has quality left to
    // gain.
    own("ship1", 10106, 5, mastered);
    EXPECT_EQ(hint(), std::pair(TankHint::Type::Quality, std::string("ship2")));
    own("ship2", 10106, 5, mastered);
    EXPECT_EQ(hint(), std::pair(TankHint::Type::Training, std::string("ship1")));

    Opened<route::TankTrain> trainings;
    server.push<pb::DseUpdateFormation>("teamid: 1 tanklist: ['0', 'ship1']");
    // ship2 has left the team but leads the battle line, and the training opens for it.
    field({"ship2", "ship1"});
    seekToTankStrengthen();
    EXPECT_EQ(trainings.at(0).sid, "ship2");
}

}  // namespace
}  // namespace zorvy
