/*
 * Checks how the bag turns the server's item lists and use replies into tabs, menu dots, requests,
 * views and messages. own() and pushUse() feed the model through server messages, as the game
 * would, and the tests then look at what was sent, opened or shown. Requests and replies are tied
 * together: a reply without an item refers to the item last asked for. Collectors for opened views
 * and posted events must exist before the message that they are to catch.
 */
#include "model/player/BagData.h"

#include "core/events/ShopEvents.h"
#include "model/player/AreaLinks.h"
#include "model/player/Shop.h"
#include "protocol/bag.pb.h"
#include "routes/BagRoutes.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDrawing = 1001;
// These two boxes are twins: they open with the same key, share one bag entry, and either one
// serves a request for the other.
constexpr int kFoundBox = 1008;
constexpr int kBoughtBox = 1016;
constexpr int kTopKey = 1012;
constexpr int kKeylessBox = 1039;
constexpr int kOilBarrel = 1043;
constexpr int kCrewBox = 1181;

class BagDataTest : public ModelTest {
protected:
    BagDataTest() { bag.init(); }

    // Each push is the whole bag, not an addition: an item that the new list leaves out is no
    // longer owned.
    void own(std::initializer_list<Prop> props) {
        std::string list;
        for (const Prop& prop : props) list += fmt::format("proplist {{ id: {} count: {} }}", prop.id, prop.count);
        server.push<pb::DsePropList>(list);
    }

    // All rewards go into a single outer drop, which is present but empty when the list is empty.
    void pushUse(int id, int mode, std::initializer_list<Reward> rewards) {
        std::string list;
        for (const Reward& r : rewards) {
            list += fmt::format("droplist {{ type: {} id: {} count: {} }}", static_cast<int>(r.type), r.id, r.count);
        }
        server.push<pb::DseUseProp>(fmt::format("id: {} type: {} droplist {{ {} }}", id, mode, list));
    }

    BagData& bag = BagData::get();
};

TEST_F(BagDataTest, TabsSortTheirItemsAndShowTwinsAsOneEntry) {
    own({{kDrawing, 9}, {kOilBarrel, 1}, {kCrewBox, 4}, {kBoughtBox, 3}, {kFoundBox, 2}, {99999, 1}});
    // The twins add up to 3 + 2 = 5 under the id of the bought box, and the item 99999, which no
    // table knows, is left out.
    EXPECT_THAT(bag.getPropListFromComp(),
                ElementsAre(Prop{kBoughtBox, 5}, Prop{kCrewBox, 4}, Prop{kOilBarrel, 1}, Prop{kDrawing, 9}));
    EXPECT_THAT(bag.getPropListFromComp(BagData::PROP_Box), ElementsAre(Prop{kBoughtBox, 5}, Prop{kOilBarrel, 1}));
    EXPECT_THAT(bag.getPropListFromComp(BagData::PROP_Mat), ElementsAre(Prop{kDrawing, 9}));

    own({{kFoundBox, 2}});
    // With the bought box gone, the found box appears under its own id.
    EXPECT_THAT(bag.getPropListFromComp(), ElementsAre(Prop{kFoundBox, 2}));
}

TEST_F(BagDataTest, TheBagsDotLightsForMoreThanWasSeenBefore) {
    player.level = 59;
    const auto dotAfter = [this](std::initializer_list<Prop> props) {
        own(props);
        // Taking the dot also empties it, so that nullopt means that this list sent no message for
        // the bag.
        return dots.take(MenuNotice::bag);
    };
    EXPECT_EQ(dotAfter({{kDrawing, 5}}), std::nullopt);
    EXPECT_EQ(dotAfter({{kDrawing, 2}}), std::nullopt);
    // The first list only sets the mark. The drop to 2 does not lower it, so a return to 5 is
    // nothing new, and only 6 lights the dot.
    EXPECT_EQ(dotAfter({{kDrawing, 5}}), std::nullopt);
    EXPECT_EQ(dotAfter({{kDrawing, 6}}), true);
    // One item that was not there before is enough, even though the drawings fell.
    EXPECT_EQ(dotAfter({{kDrawing, 1}, {kTopKey, 1}}), true);
    player.level = 60;
    // At level 60 the dot is put out explicitly, however many items arrive.
    EXPECT_EQ(dotAfter({{kDrawing, 99}}), false);
}

TEST_F(BagDataTest, DrawOrdersLightTheShopsDotAtTheirLevels) {
    // Each order has its own range of levels: 1121 lights the dot at 37 but neither at 36 nor at
    // 60, while 1005 still does so at 90.
    const std::tuple<int, int, bool> cases[] = {{1002, 59, true},  {1002, 60, false}, {1005, 90, true},
                                                {1121, 36, false}, {1121, 37, true},  {1121, 60, false},
                                                {1124, 90, true}};
    for (const auto& [item, level, lit] : cases) {
        player.level = level;
        own({{item, 1}});
        EXPECT_EQ(dots.take(MenuNotice::shop).has_value(), lit) << item << " at " << level;
    }
}

TEST_F(BagDataTest, TheVipLevelDecidesHowManyAreUsedAtOnce) {
    // For the found box the VIP level alone sets the batch, so 3 boxes at VIP 2 still give 10. Oil
    // barrels are also capped by the number owned: 3 give 3, and 30 give 10. A VIP level without a
    // row, such as 99, gives 0.
    const std::tuple<int, Prop, int> cases[] = {
        {0, {kFoundBox, 3}, 0},  {2, {kFoundBox, 3}, 10},   {6, {kCrewBox, 3}, 50}, {6, {kKeylessBox, 3}, 0},
        {4, {kOilBarrel, 3}, 3}, {4, {kOilBarrel, 30}, 10}, {6, {kDrawing, 30}, 0}, {99, {kFoundBox, 3}, 0},
    };
    for (const auto& [vip, prop, times] : cases) {
        player.viplevel = vip;
        EXPECT_EQ(bag.getItemUseTimes(prop), times) << prop.id << " at VIP " << vip;
    }
}

TEST_F(BagDataTest, AShortageOffersTheShopOrSaysSoAndSendsNothing) {
    Opened<route::Shop> shops;
    // Both the box and its key are missing here, and the key is reported first, with the way to
    // the shop.
    EXPECT_FALSE(bag.ReqUseProp(kFoundBox));
    EXPECT_EQ(prompts.dialogText(), "特级钥匙数量不足，是否前往购买？");
    prompts.pressRight();
    EXPECT_EQ(shops.size(), 1u);

    own({{kTopKey, 1}});
    // The key is owned now, so the box itself is what is lacking. The unknown item is refused
    // without a toast.
    for (const int id : {kFoundBox, kOilBarrel, 99999}) EXPECT_FALSE(bag.ReqUseProp(id));
    EXPECT_THAT(prompts.toasts, ElementsAre("特级宝箱数量不足", "小原油桶数量不足"));
    EXPECT_THAT(server.sentNames(), IsEmpty());

    own({{kTopKey, 1}, {kBoughtBox, 1}});
    // The found box is asked for but only its twin is owned, and a single box is enough for a
    // request in the mode for fifty.
    EXPECT_TRUE(bag.ReqUseProp(kFoundBox, BagData::UseMode::Fifty));
    EXPECT_EQ(server.lastSent<pb::DceUseProp>().type(), 2);
}

TEST_F(BagDataTest, ARefusalShowsItsTextOrTheQuickSale) {
    Opened<route::PartsViewBreakEquipCommon> sales;
    Heard<event::Bag_UseSuccess> successes;
    // The same code 7 is not handled alike for both items: together they lead to one quick sale
    // and one toast. A code without a text, such as 12, is shown as a number.
    for (const char* reply : {"id: 1009 res: 7", "id: 1008 res: 7", "res: 12"}) server.push<pb::DseUseProp>(reply);

    EXPECT_EQ(sales.size(), 1u);
    EXPECT_THAT(prompts.toasts, ElementsAre("配件数量达到上限", "res:12"));
    EXPECT_THAT(successes, IsEmpty());
}

// A negative code with rewards still counts as a success, so comparing the code with zero for
// equality would break this.
TEST_F(BagDataTest, OnlyACodeAboveZeroRefusesAUse) {
    Opened<route::BagUseBoxOne> singles;
    Heard<event::Bag_UseSuccess> successes;
    server.push<pb::DseUseProp>(fmt::format("id: {} res: -1 droplist {{ droplist {{ type: {} count: 30 }} }}",
                                            kKeylessBox, static_cast<int>(RewardKind::Oil)));

    EXPECT_EQ(singles.size(), 1u);
    EXPECT_EQ(successes.size(), 1u);
    EXPECT_THAT(prompts.toasts, IsEmpty());
}

TEST_F(BagDataTest, AUseReplyThatNamesNoItemIsAboutTheOneAsked) {
    Opened<route::BagUseBoxOne> singles;
    own({{kKeylessBox, 2}});
    ASSERT_TRUE(bag.ReqUseProp(kKeylessBox));
    const std::string oil =
        fmt::format("droplist {{ droplist {{ type: {} count: 30 }} }}", static_cast<int>(RewardKind::Oil));
    // This reply has no id and takes that of the request above. The next one names an unknown
    // item, which must not fall back to the request and opens nothing.
    server.push<pb::DseUseProp>("type: 0 " + oil);
    server.push<pb::DseUseProp>("id: 99999 type: 0 " + oil);

    ASSERT_EQ(singles.size(), 1u);
    EXPECT_EQ(singles.at(0).itemId, kKeylessBox);
}

TEST_F(BagDataTest, EachTypeOfItemShowsItsResultInItsOwnWay) {
    struct BoxExchange : ActivityLink {
        bool isBoxExchangeRunning() const override { return true; }
    };
    run.provide<ActivityLink>(std::make_unique<BoxExchange>());
    Opened<route::BagUseBoxOne> singles;
    Opened<route::BagUseBoxMore> batches;
    Opened<route::BagUsePx> gifts;
    const Reward gold{RewardKind::Gold, 0, 2'000'000'000};
    const Reward oil{RewardKind::Oil, 0, 30};

    pushUse(kKeylessBox, 0, {oil});
    // A success without rewards opens no view, which is why one single view is counted below.
    pushUse(kKeylessBox, 0, {});
    pushUse(kFoundBox, 1, {oil, gold});
    pushUse(1033, 0, {gold, {RewardKind::Item, kOilBarrel, 2}});
    // Equal rewards are added up before they are shown. Two times 2,000,000,000 gold makes
    // 4,000,000,000, more than a signed 32-bit number holds.
    pushUse(1035, 1, {gold, oil, gold, oil});
    pushUse(1029, 0, {{RewardKind::GenericParts, 0, 20}});

    EXPECT_EQ(singles.size(), 1u);
    EXPECT_THAT(batches.at(0).rewards, ElementsAre(oil, gold));
    EXPECT_EQ(gifts.size(), 1u);
    EXPECT_THAT(prompts.toasts,
                ElementsAre("恭喜您获得 60 积分", "获得4000000000金币、60原油", "恭喜您获得普通万能零件"));
}

}  // namespace
}  // namespace zorvy
