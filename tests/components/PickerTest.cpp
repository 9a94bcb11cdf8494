/*
 * Opens the quantity picker on shop rows, points exchanges and treasure offers, and checks the
 * quantity it allows and the request it sends. A test first sets the balances and past purchases
 * in the player and the model singletons, then opens the picker, taps its buttons and reads the
 * number and price back. Confirming leads either to a message on the fake server or to a toast
 * caught by the fake prompts. Pushing the server's reply by hand then lets a test see the picker
 * close.
 */
#include "components/picker/LASelectNumberViewLogic.h"
#include "core/events/LimitActivityEvents.h"
#include "engine/input/Input.h"
#include "model/activity/ActivityType.h"
#include "model/activity/ExchangeActivities.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/arena/ArenaManage.h"
#include "model/guild/GuildInfo.h"
#include "model/modes/GlobalArenaData.h"
#include "protocol/activity_exchange.pb.h"
#include "protocol/func_switch.pb.h"
#include "protocol/shop.pb.h"
#include "tests/components/ComponentTest.h"
#include "tests/support/FakePrompts.h"

namespace zorvy {
namespace {

class PickerTest : public ComponentTest {
protected:
    // The models are singletons shared between tests, so they are initialised again here. Level 30
    // is one short of the level 31 row used below, and the large prestige keeps the balance from
    // being the limit unless a test lowers it or raises the cost.
    PickerTest() {
        Shop::get().init();
        GuildInfo::get().init();
        ExchangeActivities::get().init();
        player.level = 30;
        player.prestige = 100000;
    }

    // Builds a row sold in units of two items, with price charged per unit. Callers pass the
    // address of the returned row to the picker, so they keep it in a variable that lives as long
    // as the picker is open.
    static ShopDataTemplate goods(ShopType shop, CostType cost, int price, int limit = ShopDataTemplate::kNoLimit) {
        ShopDataTemplate row = ShopDataTemplate::blank();
        row.id = 66;
        row.itemType = RewardKind::Item;
        row.itemId = 1012;
        row.itemCount = 2;
        row.name = "特级钥匙";
        row.shopType = shop;
        row.costType = cost;
        row.costValue = price;
        row.reqLevel = -1;
        row.reqVIPLevel = -1;
        row.countLimit = limit;
        return row;
    }

    // The id 7 ties the offer to its other data: the reply's reqid and the key into the times map.
    // A timeslimit of -1 leaves the balance as the cap.
    static PointsOffer points(int costscore, int timeslimit) {
        return {.id = 7,
                .costscore = costscore,
                .timeslimit = timeslimit,
                .name = "特级宝箱",
                .goods = {RewardKind::Item, 1008, 1}};
    }

    // Sets how many units of a row count as already bought. The table test calls it before every
    // case, with 0 as well, so that one case's purchases do not carry into the next.
    void bought(int id, int count) {
        pb::ShopData record;
        pb::ShopBuyData& entry = *record.add_weeklybuylist();
        entry.set_id(id);
        entry.set_count(count);
        Shop::get().setShopData(record);
    }

    void guild(int level, int contribution) {
        server.push<pb::DseGuildData>(fmt::format(R"(id: "g1" level: {} guildpoint: {})", level, contribution));
    }

    void openPicker(SelectOffer offer, SelectType type) {
        openScreen<LASelectNumberViewLogic>(std::move(offer), type);
        settle();
    }

    void taps(std::string_view button, int times) {
        for (int i = 0; i < times; ++i) tap(button);
    }

    // Member initialisers run before the constructor body, so the fake is in place before the
    // models are initialised.
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(PickerTest, StepsStayBetweenOneAndTheMostAndTenFromOneMakesTen) {
    const ShopDataTemplate row = goods(ShopType::GuildWar, CostType::Prestige, 1);
    openPicker(&row, SelectType::PrestigeShop);
    EXPECT_EQ(textOf("itemchoice_num"), "1");
    // The steps build on one another in one open picker. From 1, addmore goes to 10 rather than
    // 11, and then to 20. Going down, 10 minus 10 would be 0 but stops at 1, as does 2 minus 10.
    const std::pair<const char*, std::string> steps[] = {{"minusone", "1"},   {"addmore", "10"},  {"addmore", "20"},
                                                         {"minusmore", "10"}, {"minusmore", "1"}, {"addone", "2"},
                                                         {"minusmore", "1"}};
    for (const auto& [button, shown] : steps) {
        tap(button);
        EXPECT_EQ(textOf("itemchoice_num"), shown) << button;
    }
    // Starting at 1, 99 taps give 10, 20 and so on up to 990, and five single steps make 995. The
    // next ten would be 1005 and is cut to 999, though the balance would pay for far more.
    taps("addmore", 99);
    taps("addone", 5);
    EXPECT_EQ(textOf("itemchoice_num"), "995");
    tap("addmore");
    EXPECT_EQ(textOf("itemchoice_num"), "999");
    EXPECT_EQ(textOf("price_num"), "999");
    screenshot("picker_prestige");
}

TEST_F(PickerTest, AHeldStepRepeatsUntilTheFingerLifts) {
    const ShopDataTemplate row = goods(ShopType::GuildWar, CostType::Prestige, 1);
    openPicker(&row, SelectType::PrestigeShop);
    const Vec2 plus = findShown("addone")->getWorldBox().center();
    Input::get().touchBegan(plus);
    nextFrame();
    EXPECT_EQ(textOf("itemchoice_num"), "2");
    // The press itself already made the step to 2, so three repeat intervals give 5. The extra
    // 0.01 keeps rounding from losing the third repeat.
    advance(LASelectNumberViewLogic::kRepeat * 3 + 0.01);
    EXPECT_EQ(textOf("itemchoice_num"), "5");
    // The finger lifts 300 units away from the button, and that must still end the repeating.
    Input::get().touchEnded(plus + Vec2{300, 0});
    advance(1);
    EXPECT_EQ(textOf("itemchoice_num"), "5");
}

TEST_F(PickerTest, TheBalanceCapsTheQuantityAndAnEmptyOneSendsNothing) {
    ExchangeActivities::get()._superExhangeData.score = 250;
    openPicker(points(60, -1), SelectType::SuperExchange);
    // The step aims at 10, but 250 points at 60 each pay for 4, costing 240 with 10 left over.
    tap("addmore");
    EXPECT_EQ(textOf("itemchoice_num"), "4");
    EXPECT_EQ(textOf("price_num"), "240");
    EXPECT_FALSE(findShown("pic_money"));
    EXPECT_EQ(textOf("price_txt"), "积分：");
    tap("btn_sure");
    EXPECT_EQ(server.lastSent<pb::DceSuperExchange>().num(), 4);
    // The reply closes the picker through the exchange model.
    server.push<pb::DseSuperExchange>("res: 0 reqid: 7");
    settle();
    EXPECT_FALSE(findShown("itemchoice_num"));
    EXPECT_EQ(prompts.lastToast(), "兑换成功");

    // A balance that pays for no unit shows 0, and confirming tells the player and sends nothing.
    server.clearSent();
    player.prestige = 30;
    const ShopDataTemplate row = goods(ShopType::GuildWar, CostType::Prestige, 50);
    openPicker(&row, SelectType::PrestigeShop);
    tap("addone");
    EXPECT_EQ(textOf("itemchoice_num"), "0");
    tap("btn_sure");
    EXPECT_EQ(prompts.lastToast(), "威望不足");
    EXPECT_TRUE(server.sent<pb::DceBuy>().empty());
}

TEST_F(PickerTest, ASaleChargesItsFactorAndAnAbsurdOneBuysNothing) {
    LimitActivityData::get().init();
    LimitActivityManager::get().init();
    const struct {
        std::string factor;
        int price;
        std::string count;
        std::string shown;
    } cases[] = {{"8000", 25, "2", "40"}, {"2147483647", 20000, "0", "0"}};
    for (const auto& [factor, price, count, shown] : cases) {
        pb::DseFuncSwitch switches;
        pb::FuncSwitchData& sale = *switches.add_funcswitch();
        sale.set_id(1);
        sale.set_enable(true);
        sale.set_group(ActivityType::TYPE_SHOP_SALE);
        sale.set_start_time(static_cast<int>(kStartTime) - 60);
        sale.set_end_time(static_cast<int>(kStartTime) + kSecondsPerDay);
        for (std::string* filter : {sale.mutable_day(), sale.mutable_channel(), sale.mutable_plat()}) *filter = "-1";
        sale.set_para("1|" + factor);
        server.push(switches);
        postEvent(event::LimitActivity_ClickUpdate{});

        server.clearSent();
        const ShopDataTemplate row = goods(ExchangeActivities::get()._shopSaleType, CostType::Prestige, price);
        openPicker(&row, SelectType::PrestigeShop);
        tap("addone");
        EXPECT_EQ(textOf("itemchoice_num"), count) << factor;
        EXPECT_EQ(textOf("price_num"), shown) << factor;
        tap("btn_sure");
        EXPECT_EQ(server.sent<pb::DceBuy>().size(), count == "0" ? 0u : 1u) << factor;
        // No reply to the purchase is pushed here, so the picker has to be closed by hand before
        // the next case opens its own.
        tap("btn_close");
        settle();
    }
}

TEST_F(PickerTest, EachShowTypeMakesItsOwnChecksBeforeItBuys) {
    struct Case {
        const char* what;
        SelectType type;
        ShopDataTemplate row;
        int boughtAlready;
        std::string refusal;  ///< empty when it buys
    };
    ShopDataTemplate guildLevel = goods(ShopType::Guild, CostType::GuildContribution, 20);
    // For a guild shop row this field is checked against the guild's level, which is 4 in this
    // test.
    guildLevel.reqVIPLevel = 5;
    ShopDataTemplate highLevel = goods(ShopType::GuildWar, CostType::Prestige, 20);
    highLevel.reqLevel = 31;
    // Each refusal row is meant to fail one check. A countLimit of 10003 acts as an allowance of
    // 3: it refuses after 3 purchases and lets one more through after 2. The arena's plain 2 works
    // the same way, refusing after 2 and buying after 1.
    const Case cases[] = {
        {"guild level", SelectType::GuildShop, guildLevel, 0, "军团等级不足"},
        {"guild weekly allowance", SelectType::GuildShop,
         goods(ShopType::Guild, CostType::GuildContribution, 20, 10003), 3, "购买次数已达上限"},
        {"guild contribution", SelectType::GuildShop, goods(ShopType::Guild, CostType::GuildContribution, 200), 0,
         "当前贡献不足"},
        {"guild buys", SelectType::GuildShop, goods(ShopType::Guild, CostType::GuildContribution, 20, 10003), 2, ""},
        {"prestige level", SelectType::PrestigeShop, highLevel, 0, "等级不足，无法购买"},
        {"prestige weekly allowance", SelectType::PrestigeShop,
         goods(ShopType::GuildWar, CostType::Prestige, 20, 10003), 3, "购买次数已达上限"},
        {"arena courage", SelectType::ArenaShop, goods(ShopType::Arena, CostType::Courage, 500), 0, "勇气不足"},
        {"arena allowance", SelectType::ArenaShop, goods(ShopType::Arena, CostType::Courage, 5, 2), 2,
         "购买次数已达上限"},
        {"arena buys", SelectType::ArenaShop, goods(ShopType::Arena, CostType::Courage, 5, 2), 1, ""},
        {"camp war reputation", SelectType::CampWarShop, goods(ShopType::CampWar, CostType::Reputation, 500), 0,
         "声望不足"},
        {"camp war buys", SelectType::CampWarShop, goods(ShopType::CampWar, CostType::Reputation, 50), 0, ""},
        {"fuel", SelectType::GlobalArena_Mine, goods(ShopType::GlobalArena, CostType::NuclearFuel, 600), 0,
         "核燃料不足"},
        {"expedition money", SelectType::ExpeditionRes, goods(ShopType::None, CostType::ExpeditionMoney, 600), 0,
         "征服币不足"},
        {"expedition buys", SelectType::ExpeditionRes, goods(ShopType::None, CostType::ExpeditionMoney, 60), 0, ""},
    };
    // These balances lie between the prices in the table: 100 contribution pays for 20 but not
    // 200, 100 courage for 5 but not 500, and 500 fuel falls short of 600.
    guild(4, 100);
    ArenaManage::get().ownArenaData.emplace().set_score(100);
    player.reputation = 100;
    player.expeditionmoney = 100;
    GlobalArenaData::get().setMineData({.score = 500});
    for (const Case& test : cases) {
        bought(test.row.id, test.boughtAlready);
        // Toasts and sent messages are emptied for each case, since the checks below expect none
        // left from earlier ones.
        prompts.takeToasts();
        server.clearSent();
        openPicker(&test.row, test.type);
        tap("btn_sure");
        if (test.refusal.empty()) {
            EXPECT_EQ(server.lastSent<pb::DceBuy>().count(), 1) << test.what;
            EXPECT_TRUE(prompts.toasts.empty()) << test.what;
            server.push<pb::DseBuy>("id: 66 count: 1 res: 0");
            settle();
            EXPECT_FALSE(findShown("itemchoice_num")) << test.what << ": a purchase closes the picker";
        } else {
            EXPECT_EQ(prompts.lastToast(), test.refusal) << test.what;
            EXPECT_TRUE(server.sent<pb::DceBuy>().empty()) << test.what;
            tap("btn_close");
            settle();
        }
    }
}

TEST_F(PickerTest, CapsFollowTheAllowanceTheTimesAndTheCallersMost) {
    GlobalArenaData::get().setMineData({.score = 500});
    const ShopDataTemplate fuel = goods(ShopType::GlobalArena, CostType::NuclearFuel, 100);
    openPicker(&fuel, SelectType::GlobalArena_Mine);
    EXPECT_EQ(textOf("txt_name_new"), "特级钥匙x2");
    EXPECT_EQ(textOf("price_txt"), "消耗核燃料");
    tap("addmore");
    EXPECT_EQ(textOf("itemchoice_num"), "5");
    screenshot("picker_fuel");
    tap("btn_close");
    settle();

    const ShopDataTemplate weekly = goods(ShopType::GlobalArena, CostType::NuclearFuel, 10, 10004);
    bought(weekly.id, 1);
    openPicker(&weekly, SelectType::GlobalArena_Mine);
    // The limit 10004 acts as 4, and one purchase is already recorded, so 3 remain. The 500 fuel
    // would pay for 50, so the allowance is what decides.
    tap("addmore");
    EXPECT_EQ(textOf("itemchoice_num"), "3");
    tap("btn_close");
    settle();

    // Exchanges are capped at the times left, and refused once there are none.
    ExchangeActivities& exchanges = ExchangeActivities::get();
    exchanges._boxExchangeData.score = 1000;
    exchanges._boxExchangeData.times[7] = 2;
    openPicker(points(10, 5), SelectType::BoxExchange);
    tap("addmore");
    EXPECT_EQ(textOf("itemchoice_num"), "3");
    // The times run out while the picker is open with 3 chosen, so the refusal shows that
    // confirming checks the current count again.
    exchanges._boxExchangeData.times[7] = 5;
    tap("btn_sure");
    EXPECT_EQ(prompts.lastToast(), "兑换次数已达上限");
    EXPECT_TRUE(server.sent<pb::DceBoxExchange>().empty());
    tap("btn_close");
    settle();

    const TreasureExchangeTemplate& relic = *TreasureExchangeTemplate::find(1);
    // The second field is the most the caller permits, so the step towards 10 stops at 3. This
    // offer shows no price, and the picker closes after confirming without a reply being pushed
    // here.
    openPicker(TreasureOffer{&relic, 3}, SelectType::TreasureExchange);
    tap("addmore");
    EXPECT_EQ(textOf("itemchoice_num"), "3");
    EXPECT_FALSE(findShown("price_num"));
    screenshot("picker_treasure");
    tap("btn_sure");
    const pb::DceTreasureExchangeReq sent = server.lastSent<pb::DceTreasureExchangeReq>();
    EXPECT_EQ(sent.funcid(), 39);
    EXPECT_EQ(sent.index(), 1);
    EXPECT_EQ(sent.count(), 3);
    settle();
    EXPECT_FALSE(findShown("itemchoice_num"));
}

}  // namespace
}  // namespace zorvy
