/*
 * Writes a two-row shop table to a temporary folder, pairs it with a server message and checks
 * that a ware with a limit below zero counts as sold out, while its neighbour can still be bought.
 */
#include <filesystem>
#include <fstream>

#include "base/Resources.h"
#include "components/shop/Wares.h"
#include "model/player/RandomShopData.h"
#include "protocol/shop.pb.h"
#include "tests/components/ComponentTest.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/TemporaryFolder.h"

namespace zorvy {
namespace {

/// Random-shop goods whose limits an update may have got wrong.
class WaresTest : public ComponentTest {
protected:
    WaresTest() {
        std::filesystem::create_directories(folder.path() / "tables");
        std::ofstream(folder.path() / "tables/RandomShopDataTemplate.csv")
            << "id,shopType,enable,itemType,itemId,itemCount,buyCount,Weight,name,costType,costValue,DailyTimes,"
               "IsSpecial\n"
               "1,1,1,30,5101,1,-1,40,橙色船员大副,14,100,1,1\n"
               "2,1,1,30,5102,1,2,40,橙色船员炮术长,14,100,1,0\n";
        // The table must be on disk and its folder registered before init reads it.
        Resources::get().addFolder(folder.path());
        RandomShopData::get().init();
        player.expeditionmoney = 1000;
    }

    TemporaryFolder folder;
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(WaresTest, ALimitBelowZeroLeavesNothingToBuy) {
    // Item 1 has a table limit of -1 and comes without a count. Item 2 has a limit of 2 and a
    // count of 1, which leaves 1.
    server.push<pb::DseRandomShopItemList>("type: 1 itemlist { itemid: 1 } itemlist { itemid: 2 buycount: 1 }");
    const std::vector<Ware> wares = randomShopWares();
    ASSERT_EQ(wares.size(), 2u);
    EXPECT_EQ(wares[0].left, 0);
    EXPECT_EQ(mostAffordable(wares[0]), 0);
    EXPECT_FALSE(checkCanBuy(wares[0]));
    EXPECT_EQ(prompts.lastToast(), "购买次数已用完");
    EXPECT_EQ(wares[1].left, 1);
    EXPECT_EQ(mostAffordable(wares[1]), 1);

    // 1000 in money at a price of 10 would pay for 100, so only the limit can bring this to 0.
    EXPECT_EQ(mostAffordable({.currency = CostType::ExpeditionMoney, .price = 10, .left = -3}), 0);
    // At a price of 0 money sets no bound, and the negative limit must still give 0.
    EXPECT_EQ(mostAffordable({.currency = CostType::ExpeditionMoney, .price = 0, .left = -3}), 0);
}

}  // namespace
}  // namespace zorvy
