#include "screens/helper/ResourceHelper.h"

#include <climits>

#include "tables/TextTables.h"
#include "tests/model/fleet/FleetTest.h"

namespace zorvy {
namespace {

using ResourceHelperTest = FleetTest;

HelpTemplate aspect(int formula, int divisor, std::vector<int> bands) {
    HelpTemplate row = HelpTemplate::blank();
    row.formula = formula;
    row.divisor = divisor;
    row.k = std::move(bands);
    return row;
}

TEST_F(ResourceHelperTest, AddsUpOnlyTheKnownShipsOfTheLine) {
    own("10001", 42200, 10,
        "skillid: 20 rageskillid: 13 passiveskillid: 1 train { hp: 500 attack: 125 firedef: 50 expldef: 50 }");
    own("10002", 42200, 7);
    // Ids of four characters or fewer mark empty places, even where a ship goes by one.
    own("1234", 42200, 9);
    field({"10001", "0", "99999", "1234"});
    const ResourceHelper sums = ResourceHelper::update();
    EXPECT_EQ(sums.tanks.count, 1);
    EXPECT_EQ(sums.tanks.level, 10);
    EXPECT_EQ(sums.skillLevels, 14);
    EXPECT_DOUBLE_EQ(sums.training, 2);
}

TEST_F(ResourceHelperTest, MeasuresProgressAgainstThePlayersLevelBand) {
    const ResourceHelper sums{.tanks = {.count = 5, .level = 120, .quality = 10}};
    const HelpTemplate quality = aspect(2, 5, {6000, 8000, 0, 0, 0, 1000});
    // A level at the ends of its range falls in the first band or the last.
    for (const auto& [level, percent] :
         {std::pair{20, 67}, {21, 50}, {100, 40}, {101, 100}, {INT_MIN, 67}, {INT_MAX, 100}}) {
        player.level = level;
        EXPECT_EQ(sums.getProcess(quality), percent) << level;
    }
    player.level = 30;
    EXPECT_EQ(sums.getProcess(aspect(1, 1, {0, 10000, 0, 0, 0, 0})), 80);
    EXPECT_EQ(sums.getProcess(aspect(21, 1, quality.k)), 100);
    EXPECT_EQ(ResourceHelper{}.getProcess(quality), 0);
}

}  // namespace
}  // namespace zorvy
