/*
 * Feeds the shop, recruit, agent, random shop and award models with server replies written as
 * protobuf text, then checks the counts, dialogs, toasts and requests that result. Within a test,
 * later expectations build on the state left by earlier pushes, so changing the order of steps
 * changes what is tested.
 */
#include <cstdint>

#include "core/events/GuildEvents.h"
#include "core/events/ShopEvents.h"
#include "model/player/AgentDraw.h"
#include "model/player/AwardCenterData.h"
#include "model/player/RandomShopData.h"
#include "model/player/Shop.h"
#include "model/player/ShopData.h"
#include "net/MessageCache.h"
#include "protocol/shop.pb.h"
#include "routes/BagRoutes.h"
#include "tables/ShopTables.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopsTest : public ModelTest {
protected:
    ShopsTest() {
        shop.init();
        randomShop.init();
        awards.init();
    }

    std::size_t refreshesSent() const { return server.sent<pb::DceRandomShopReqRefresh>().size(); }

    Shop& shop = Shop::get();
    RandomShopData& randomShop = RandomShopData::get();
    AwardCenterData& awards = AwardCenterData::get();
};

TEST_F(ShopsTest, ThePurchaseRecordIsReplacedWhole) {
    server.push<pb::DseShopData>("shopdata { oncebuyid: 5 weeklybuylist { id: 7 count: 2 } }");
    EXPECT_TRUE(shop.hasOnceById(5));
    EXPECT_EQ(shop.getCountById(7), 2);
    // A reply without shopdata still replaces the record: the count for goods 7 drops from 2 to 0
    // instead of being kept.
    server.push<pb::DseShopData>();
    EXPECT_EQ(shop.getCountById(7), 0);
}

// The server sends its record again only when asked: until then a purchase counts from its reply, as the server counts
// it, and the copy that answers the shops' next request for the record counts it too.
TEST_F(ShopsTest, APurchaseCountsAgainstItsLimitAtOnceUntilTheNextRecord) {
    server.push<pb::DseShopData>("shopdata { todaybuylist { id: 13 count: 1 } }");
    const Heard<event::Shop_BuySuccess> bought;
    const Heard<event::Guild_Shop_Update> guildShopChanged;
    struct Purchase {
        const char* reply;
        int goods;
        int counted;
    };
    // Each line counts on top of those before it.
    const Purchase purchases[] = {
        {"id: 13 count: 2 res: 0", 13, 3},                   // daily, on top of the record's
        {"id: 17 count: 4 res: 0", 17, 4},                   // weekly
        {"id: 38 count: 1 res: 0", 38, 1},                   // the guild's
        {"id: 38 count: 1 res: 4", 38, 1},                   // refused
        {"id: 38 count: -3 res: 0", 38, 1},                  // no purchase at all
        {"id: 1 count: 5 res: 0", 1, 0},                     // without a limit, nothing to count
        {"id: 13 count: 2147483647 res: 0", 13, INT32_MAX},  // no wrap
    };
    for (const auto& [reply, goods, counted] : purchases) {
        server.push<pb::DseBuy>(reply);
        EXPECT_EQ(shop.getCountById(goods), counted) << reply;
    }
    EXPECT_EQ(shop.remainingOf(*ShopDataTemplate::find(13)), 0);
    // Six of the seven replies carry res: 0 and announce a purchase, even the two that add nothing
    // to a count; the one with res: 4 stays silent.
    EXPECT_EQ(bought.size(), 6U);
    EXPECT_EQ(guildShopChanged.size(), 2U);

    server.push<pb::DseBuy>("id: 12 count: 1 res: 0");
    EXPECT_TRUE(shop.hasOnceById(12));
    const auto cached =
        std::dynamic_pointer_cast<const pb::DseShopData>(MessageCache::get().stored(pb::ID_DseShopData));
    // This has to end the test on failure: the cast yields null when no record of this type is
    // stored, and the next lines dereference it.
    ASSERT_TRUE(cached);
    EXPECT_THAT(cached->shopdata().oncebuyid(), ElementsAre(12));
    EXPECT_EQ(cached->shopdata().weeklybuylist(0).count(), 4);

    // The server's record wins over everything counted locally: goods 13 falls from INT32_MAX to
    // 2, and the purchases of 17 and 12 are forgotten.
    server.push<pb::DseShopData>("shopdata { todaybuylist { id: 13 count: 2 } }");
    EXPECT_EQ(shop.getCountById(13), 2);
    EXPECT_EQ(shop.getCountById(17), 0);
    EXPECT_FALSE(shop.hasOnceById(12));
    EXPECT_EQ(guildShopChanged.size(), 3U);
}

TEST_F(ShopsTest, ARecruitOpensARevealOrRefillsTheOpenOne) {
    struct Reveal final : RecruitReveal {
        void clear() override { calls += "clear "; }
        void updateInfo(const route::RecruitResult&) override { calls += "update "; }
        void playAudio() override { calls += "audio "; }
        std::string calls;
    } reveal;
    Opened<route::RecruitResult> opened;
    const char* const one = "res: 0 idlist: 50100 ispiecelist: false";

    // The first two replies have id and piece lists of unequal length, 1 against 0 and 2 against
    // 1; only the last, with one of each, opens a reveal.
    for (const char* reply : {"idlist: 1", "idlist: [1, 2] ispiecelist: true", one})
        server.push<pb::DseRecruitCaptain>(reply);
    EXPECT_EQ(opened.size(), 1u);

    shop._bRecuritView = &reveal;
    server.push<pb::DseRecruitCaptain>(one);
    advance(0.3);
    server.push<pb::DseRecruitCaptain>(one);
    // The update follows its reply after a delay. Taking the view away before that delay ends must
    // drop the second update, which is why the expected string ends with "audio ".
    shop._bRecuritView = nullptr;
    advance(0.3);
    EXPECT_EQ(reveal.calls, "clear audio update clear audio ");
}

TEST_F(ShopsTest, AnAgentReplyThatLeavesOutWhatItEchoesIsAboutTheDispatchSent) {
    AgentDraw::dispatch(EngineerGrade::Middle, false);
    const pb::DceEngineer sent = server.lastSent<pb::DceEngineer>();
    ASSERT_EQ(sent.id(), 2);
    // The reply carries neither id nor mode; both are filled in from the dispatch, so the stored
    // draw has id 2.
    server.push<pb::DseEngineer>("res: 0 tanklist: 10100");
    const pb::DseEngineer& draw = *ShopData::get().getData();
    EXPECT_EQ(draw.id(), 2);
    EXPECT_EQ(draw.mode(), sent.mode());
    EXPECT_FALSE(draw.tencount());

    server.push<pb::DseEngineer>("id: 3 mode: 2 res: 0 tanklist: 10100");
    EXPECT_EQ(ShopData::get().getData()->id(), 3);
    EXPECT_EQ(ShopData::get().getData()->mode(), 2);
}

TEST_F(ShopsTest, ARefreshNeedsAMeansOfPayingAndWarnsOfUnsoldSpecials) {
    player.cash = 19;
    randomShop.canRefresh();
    EXPECT_EQ(prompts.dialogText(), "钻石不足，是否前往充值？");
    prompts.pressLeft();

    player.cash = 20;
    // An item with buycount 0 holds the refresh back until the dialog is confirmed.
    server.push<pb::DseRandomShopItemList>("itemlist { itemid: 1 buycount: 0 }");
    randomShop.canRefresh();
    EXPECT_EQ(refreshesSent(), 0u);
    prompts.pressRight();

    // With item 1 bought, the entry with id -3 raises no warning, so this refresh goes out
    // directly and makes the total 2.
    server.push<pb::DseRandomShopItemList>("itemlist { itemid: 1 buycount: 1 } itemlist { itemid: -3 }");
    randomShop.canRefresh();
    EXPECT_EQ(refreshesSent(), 2u);
}

TEST_F(ShopsTest, OnlyARefreshThatWasGrantedIsAnnounced) {
    player.cash = 20;
    randomShop.canRefresh();
    // The refusal cancels the pending announcement, so the count reply after it stays silent
    // although it reports 0.
    server.push<pb::DseRandomShopReqRefresh>("returnvalue: -1");
    server.push<pb::DseRandomShopReqRefreshCount>("returnvalue: 0");
    EXPECT_THAT(prompts.toasts, IsEmpty());

    randomShop.canRefresh();
    server.push<pb::DseRandomShopReqRefreshCount>("returnvalue: 0");
    // The first count reply uses up the announcement; this repeat adds no second toast.
    server.push<pb::DseRandomShopReqRefreshCount>("returnvalue: 0");
    EXPECT_THAT(prompts.toasts, ElementsAre("刷新成功"));
}

TEST_F(ShopsTest, APurchaseNamesItsGoodsOnce) {
    randomShop.setNameTmp("士官点");
    // An empty reply says nothing and a failure keeps the stored name; the first success uses the
    // name up, so the second is silent.
    for (const char* reply : {"", "returnvalue: -4", "returnvalue: 0", "returnvalue: 0"}) {
        server.push<pb::DseRandomShopReqBuyItem>(reply);
    }
    EXPECT_THAT(prompts.toasts, ElementsAre("征服币不足", "购买成功，获得士官点"));
}

TEST_F(ShopsTest, TheAwardCentreSpellsOutDatesAndOffersRoomForShips) {
    server.push<pb::DseAwardCenter>(R"(awardlist { id: "a" awardid: 47 param: "17532" }
                                       awardlist { id: "b" awardid: 46 param: "17532" }
                                       awardlist { id: "c" awardid: 47 })");
    // Award 47 has its parameter turned into a date, while award 46 keeps the same text as it
    // came.
    EXPECT_EQ(awards.GetItemDataByID("a")->param(0), "1/1");
    EXPECT_EQ(awards.GetItemDataByID("b")->param(0), "17532");

    Opened<route::TankOneKeySale> sales;
    for (const char* reply : {"res: 0", "res: 2", "res: 5"}) server.push<pb::DseGetAward>(reply);
    EXPECT_THAT(prompts.toasts, ElementsAre("战舰数量已达上限"));
    EXPECT_EQ(sales.size(), 1u);
}

}  // namespace
}  // namespace zorvy
