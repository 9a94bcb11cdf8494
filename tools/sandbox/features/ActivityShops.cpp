// The limited shop, the crazy-discount shop, and the shop sale and banners that only announce what other shops do.

#include <algorithm>
#include <array>
#include <optional>

#include "protocol/activity_exchange.pb.h"
#include "protocol/func_switch.pb.h"
#include "tables/DiscountShopTables.h"
#include "tables/LimitShopTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Activities.h"

namespace zorvy::sandbox {
namespace {

// The numbers are matched against the group of the saved switch records. In this file LimitedShop
// and CrazyDiscount gate requests; the other three are just switched on for a veteran.
enum Group { LimitedShop = 32, CrazyDiscount = 39, ShopSale = 43, DailyOrangeShips = 44, SpyDrop = 54 };
enum BuyCode { Bought = 0, Ended = 1, BoughtAlready = 2, NoDiamonds = 4 };

constexpr int kSlots = 3;
constexpr int kFreeRefreshes = 3;
constexpr int kFreeDiscountRefreshes = 3;
constexpr int kFreeGoodsRefreshes = 2;
constexpr int kOffers = 8;
// Discounts are in thousandths of the full price, so 850 takes 85% of it.
constexpr int kFullPrice = 1000;
// The discounts that a refresh draws from, in turn.
constexpr std::array kDiscounts{850, 700, 900, 650, 800};
constexpr int kDailyScoreCap = 20000;

// A group may have several records, and one that is enabled and has now() between its start and
// end, both included, is enough.
bool running(int group) {
    for (const pb::FuncSwitchData& record : saved<pb::DseFuncSwitch>().funcswitch()) {
        if (record.enable() && record.group() == group && record.start_time() <= now() && now() <= record.end_time())
            return true;
    }
    return false;
}

/// Three goods in turn through the table, none twice.
void drawGoods(int turn) {
    pb::DseLimitShopData& shop = saved<pb::DseLimitShopData>();
    const auto goods = LimitShopTemplate::all();
    // The lists of ids and of bought flags run in parallel, slot by slot, so they are cleared and
    // filled together.
    shop.clear_id();
    shop.clear_buy();
    // An empty table would make the modulo below divide by zero; the shop is then left with no
    // goods.
    if (goods.empty()) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        // The choice depends on the turn alone: with 20 goods, turn 2 takes the indexes 6, 13 and
        // 20 % 20 = 0.
        shop.add_id(goods[(turn * kSlots + slot * 7) % goods.size()].id);
        shop.add_buy(false);
    }
}

// Takes the refreshes already used today, free ones included. With 3 used, the next is the first
// paid one and takes row 1; with 5 used, row 3. Past the end of the table the price stays at the
// last row's.
int refreshCost(int used) {
    const int paid = used - kFreeRefreshes + 1;
    const int last = static_cast<int>(LimitShopRefreshTemplate::all().size());
    const LimitShopRefreshTemplate* row = LimitShopRefreshTemplate::find(std::clamp(paid, 1, last));
    return row ? row->costCash : 0;
}

int refreshGoods(const pb::DceRefreshLimitShop&, pb::DseRefreshLimitShop&) {
    if (!running(LimitedShop)) return 1;
    pb::DseLimitShopData& shop = saved<pb::DseLimitShopData>();
    const int used = shop.refreshtimes();
    // Payment comes before the counter and the draw, so a player who can't pay keeps the present
    // goods and price step.
    if (used >= kFreeRefreshes && !pay(diamonds(refreshCost(used)))) return 1;
    shop.set_refreshtimes(used + 1);
    // The day's opening draw uses the day number alone; adding the count moves one turn on with
    // each refresh.
    drawGoods(used + 1 + static_cast<int>(dayNumber()));
    return 0;
}

BuyCode buyGoods(const pb::DceBuyLimitShop& request, pb::DseBuyLimitShop&) {
    if (!running(LimitedShop)) return Ended;
    pb::DseLimitShopData& shop = saved<pb::DseLimitShopData>();
    for (int slot = 0; slot < shop.id_size(); ++slot) {
        if (shop.id(slot) != request.id()) continue;
        // The size check keeps the lookup within the flags when that list is shorter than the ids.
        if (slot < shop.buy_size() && shop.buy(slot)) return BoughtAlready;
        const LimitShopTemplate* goods = LimitShopTemplate::find(request.id());
        if (!goods) return Ended;
        // The last check that can refuse: the slot is marked and the reward given after the
        // payment has gone through.
        if (!pay(diamonds(goods->discountCost))) return NoDiamonds;
        shop.set_buy(slot, true);
        give(goods->reward());
        return Bought;
    }
    // An id that is not on the shelf, such as one replaced by a refresh, gets the same answer as
    // goods already bought.
    return BoughtAlready;
}

// The crazy-discount shop.

enum DiscountRefreshCode { Refreshed = 0, NoRefreshes = 1, DiscountClosed = 2, RefreshNoDiamonds = 3, Capped = 4 };
// These codes don't match those of a refresh: lack of diamonds is 1 here and 3 there, the cap 5
// here and 4 there.
enum DiscountBuyCode {
    DiscountBought = 0,
    BuyNoDiamonds = 1,
    BuyClosed = 2,
    BadOffer = 3,
    Repeated = 4,
    BuyCapped = 5
};

pb::DseDiscountShopData& discountShop() {
    return saved<pb::DseDiscountShopData>();
}

// The flag curcost tells whether the shop still deals today. The deal that crosses the cap goes
// through in full: a score of 19,900 plus 300 becomes 20,200, and from then on refreshes and
// purchases are refused.
void earnScore(int score) {
    pb::DseDiscountShopData& shop = discountShop();
    shop.set_curscore(shop.curscore() + score);
    shop.set_curcost(shop.curscore() < kDailyScoreCap);
}

void drawOffers(int turn) {
    pb::DseDiscountShopData& shop = discountShop();
    const auto goods = DiscountShopItemTemplate::all();
    shop.clear_id();
    shop.clear_buy();
    if (goods.empty()) return;
    for (int slot = 0; slot < kOffers; ++slot) {
        // Works as the limited shop's draw, with a wider stride: with 100 goods, turn 3 starts at
        // index 24 and its eighth slot wraps from 101 to 1.
        shop.add_id(goods[(turn * kOffers + slot * 11) % goods.size()].id);
        shop.add_buy(false);
    }
}

// Takes the paid refreshes already made, so 0 asks for step 1 and 2 for step 3. The count is
// capped to stop the step from growing beyond one past the number of rows.
const DiscountRefreshTemplate& pricesAfter(int paid) {
    return DiscountRefreshTemplate::nearest(std::min<int>(paid, DiscountRefreshTemplate::rowCount()) + 1);
}

/// Takes a free refresh, or else pays for one; the diamonds paid are the score.
std::optional<int> takeRefresh(bool discount) {
    pb::DseDiscountShopData& shop = discountShop();
    // Discount and goods have separate free allowances and separate price steps. The free ones
    // count down here, whereas the limited shop counts its used ones up.
    const int free = discount ? shop.disrefreshtimes() : shop.itemrefreshtimes();
    if (free > 0) {
        discount ? shop.set_disrefreshtimes(free - 1) : shop.set_itemrefreshtimes(free - 1);
        return 0;
    }
    const int paid = discount ? shop.discountcosttimes() : shop.itemcosttimes();
    const int cost = discount ? pricesAfter(paid).discountCost : pricesAfter(paid).itemCost;
    // An empty result means refused, while 0 means a free refresh; callers must test the optional
    // itself, not its value.
    if (!pay(diamonds(cost))) return std::nullopt;
    discount ? shop.set_discountcosttimes(paid + 1) : shop.set_itemcosttimes(paid + 1);
    return cost;
}

DiscountRefreshCode refreshShop(bool discount, pb::DseRefreshDiscount* reply, pb::DseRefreshDiscountItem* goodsReply) {
    if (!running(CrazyDiscount)) return DiscountClosed;
    pb::DseDiscountShopData& shop = discountShop();
    // Tested before a refresh is taken, so that at the cap neither a free refresh nor diamonds are
    // spent.
    if (!shop.curcost()) return Capped;
    const std::optional<int> score = takeRefresh(discount);
    if (!score) return RefreshNoDiamonds;
    // A free refresh lowers this sum by one and a paid one raises it by one, so each refresh
    // changes the turn. After the daily renewal it is 3 + 2 = 5; a first free discount refresh
    // makes it 4, which picks 800.
    const int turn = shop.discountcosttimes() + shop.itemcosttimes() + shop.disrefreshtimes() + shop.itemrefreshtimes();
    if (discount) {
        shop.set_curdiscount(kDiscounts[turn % kDiscounts.size()]);
    } else {
        drawOffers(turn + static_cast<int>(dayNumber()));
    }
    earnScore(*score);
    if (reply) reply->set_updatescore(*score);
    if (goodsReply) goodsReply->set_updatescore(*score);
    return Refreshed;
}

DiscountRefreshCode refreshDiscount(const pb::DceRefreshDiscount&, pb::DseRefreshDiscount& reply) {
    return refreshShop(true, &reply, nullptr);
}

DiscountRefreshCode refreshOffers(const pb::DceRefreshDiscountItem&, pb::DseRefreshDiscountItem& reply) {
    return refreshShop(false, nullptr, &reply);
}

DiscountBuyCode buyOffer(const pb::DceBuyDiscountItem& request, pb::DseBuyDiscountItem&) {
    if (!running(CrazyDiscount)) return BuyClosed;
    pb::DseDiscountShopData& shop = discountShop();
    for (int slot = 0; slot < shop.id_size(); ++slot) {
        if (shop.id(slot) != request.id()) continue;
        if (slot < shop.buy_size() && shop.buy(slot)) return Repeated;
        // The cap closes offers priced in gold too, though they earn no score. An offer already
        // bought still answers Repeated, as that test comes first.
        if (!shop.curcost()) return BuyCapped;
        const DiscountShopItemTemplate* goods = DiscountShopItemTemplate::find(request.id());
        if (!goods) return BadOffer;
        // The product is formed in 64 bits so that a large price can't overflow, and the division
        // rounds down: 999 at 850 costs 849.
        const int price =
            static_cast<int>(static_cast<std::int64_t>(goods->moneyAmount) * shop.curdiscount() / kFullPrice);
        const bool diamondsPaid = goods->moneyType == CostType::Diamond;
        // Too little gold gives this code as well.
        if (!pay(diamondsPaid ? diamonds(price) : gold(price))) return BuyNoDiamonds;
        shop.set_buy(slot, true);
        give(goods->reward());
        if (diamondsPaid) earnScore(price);
        return DiscountBought;
    }
    return BadOffer;
}

// Score and curcost must be reset together, since the flag is otherwise recomputed just when score
// is earned. The discount steps through the five values by day number.
void renewDiscountShop() {
    pb::DseDiscountShopData& shop = discountShop();
    shop.set_disrefreshtimes(kFreeDiscountRefreshes);
    shop.set_itemrefreshtimes(kFreeGoodsRefreshes);
    shop.set_discountcosttimes(0);
    shop.set_itemcosttimes(0);
    shop.set_curscore(0);
    shop.set_curdiscount(kDiscounts[dayNumber() % kDiscounts.size()]);
    shop.set_curcost(true);
    drawOffers(static_cast<int>(dayNumber()));
}

// Serves both a new player and a new day, so it has to set up the whole state of both shops and
// not rely on earlier values.
void renewDailyShop() {
    renewDiscountShop();
    saved<pb::DseLimitShopData>().set_refreshtimes(0);
    drawGoods(static_cast<int>(dayNumber()));
    // The day's free refreshes light both shops.
    saved<pb::DseActiveTips>().set_limitshop(true);
    saved<pb::DseActiveTips>().set_discountshop(true);
}

// The daily renewal fills the shops but opens neither: requests are refused until a switch record
// such as these is running.
void setUpVeteran() {
    switchOn(LimitedShop, 7);
    switchOn(CrazyDiscount, 7);
    switchOn(ShopSale, 7, "1|8000|8000");
    switchOn(DailyOrangeShips, 7);
    switchOn(SpyDrop, 7, "1|10200");
}

}  // namespace

void installActivityShops() {
    publish<pb::DseLimitShopData>(FirstPush::WhenAsked);
    onNewPlayer(renewDailyShop);
    onVeteran(setUpVeteran);
    onNewDay(renewDailyShop);
    handle(refreshGoods);
    handle(buyGoods);
    handle(refreshDiscount);
    handle(refreshOffers);
    handle(buyOffer);
}

}  // namespace zorvy::sandbox
