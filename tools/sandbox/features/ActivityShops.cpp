// The limited shop, and the shop sale and banners that only announce what other shops do.

#include "protocol/activity_exchange.pb.h"
#include "protocol/func_switch.pb.h"
#include "tables/LimitShopTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Activities.h"

namespace zorvy::sandbox {
namespace {

enum Group { LimitedShop = 32, ShopSale = 43, DailyOrangeShips = 44, SpyDrop = 54 };
enum BuyCode { Bought = 0, Ended = 1, BoughtAlready = 2, NoDiamonds = 4 };

constexpr int kSlots = 3;
constexpr int kFreeRefreshes = 3;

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
    shop.clear_id();
    shop.clear_buy();
    if (goods.empty()) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        shop.add_id(goods[(turn * kSlots + slot * 7) % goods.size()].id);
        shop.add_buy(false);
    }
}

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
    if (used >= kFreeRefreshes && !pay(diamonds(refreshCost(used)))) return 1;
    shop.set_refreshtimes(used + 1);
    drawGoods(used + 1 + static_cast<int>(dayNumber()));
    return 0;
}

BuyCode buyGoods(const pb::DceBuyLimitShop& request, pb::DseBuyLimitShop&) {
    if (!running(LimitedShop)) return Ended;
    pb::DseLimitShopData& shop = saved<pb::DseLimitShopData>();
    for (int slot = 0; slot < shop.id_size(); ++slot) {
        if (shop.id(slot) != request.id()) continue;
        if (slot < shop.buy_size() && shop.buy(slot)) return BoughtAlready;
        const LimitShopTemplate* goods = LimitShopTemplate::find(request.id());
        if (!goods) return Ended;
        if (!pay(diamonds(goods->discountCost))) return NoDiamonds;
        shop.set_buy(slot, true);
        give(goods->reward());
        return Bought;
    }
    return BoughtAlready;
}

void renewDailyShop() {
    saved<pb::DseLimitShopData>().set_refreshtimes(0);
    drawGoods(static_cast<int>(dayNumber()));
}

void setUpVeteran() {
    switchOn(LimitedShop, 7);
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
}

}  // namespace zorvy::sandbox
