/*
 * Checks the points label of the VIP screen against a changed level table. costOf writes the
 * changed copy to a temporary folder and adds that folder to the resources before the screen
 * opens.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Resources.h"
#include "components/Install.h"
#include "model/player/PlayerData.h"
#include "screens/shop/Install.h"
#include "screens/shop/VipViewLogic.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TemporaryFolder.h"

namespace zorvy {
namespace {

class VipTest : public ScreenTest {
protected:
    VipTest() {
        installComponents();
        installShop();
    }

    /// The shipped VIP levels, but for the cost of one.
    void costOf(int level, int cash) {
        std::istringstream shipped(*Resources::get().read("tables/VipTemplate.csv"));
        std::filesystem::create_directories(folder.path() / "tables");
        std::ofstream changed(folder.path() / "tables/VipTemplate.csv");
        for (std::string line; std::getline(shipped, line);) {
            const std::string key = std::to_string(level) + ",";
            // With costOf(9, -5), a row "9,500,x" becomes "9,-5,x": the search starts behind the
            // key and so finds the comma after the old cost. The comma in the key keeps level 1
            // from matching level 10.
            if (line.starts_with(key)) line = key + std::to_string(cash) + line.substr(line.find(',', key.size()));
            changed << line << '\n';
        }
        // Closing writes out what is still buffered, so the table is whole before its folder can
        // be read.
        changed.close();
        Resources::get().addFolder(folder.path());
    }

    TemporaryFolder folder;
};

TEST_F(VipTest, ANextLevelWhoseCostIsBelowZeroAsksForNothingMore) {
    costOf(9, -5);
    PlayerData::get().viplevel = 8;
    PlayerData::get().totalbuy = 120;
    openScreen<VipViewLogic>();
    settle();
    EXPECT_EQ(textOf("txt_points"), "0/0");
}

}  // namespace
}  // namespace zorvy
