// The expedition's shop, whose offers are drawn by chance.

#include "base/Random.h"
#include "protocol/shop.pb.h"
#include "tables/DrawTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/save/random_shop.pb.h"

namespace zorvy::sandbox {
namespace {

constexpr int kExpeditionShop = 1;
constexpr int kOfferCount = 6;

// Done is 0 and the refusals are negative; the values are set by hand, so reordering the names
// does not change them.
enum class Outcome { Done = 0, Refused = -1, ShortOfMoney = -4 };

const RandomShopRefreshTemplate& settings() {
    return RandomShopRefreshTemplate::nearest(kExpeditionShop);
}

void drawOffers() {
    auto& offers = saved<pb::DseRandomShopItemList>();
    // Clearing drops the purchase counts with the old offers, so goods drawn again can be bought
    // afresh.
    offers.Clear();
    offers.set_type(kExpeditionShop);
    std::vector<const RandomShopDataTemplate*> goods =
        RandomShopDataTemplate::where(&RandomShopDataTemplate::enable, true);
    // Draws without repeats, since each drawn row leaves the pool. With only 4 enabled rows the
    // shop has 4 offers, and the test for an empty pool also keeps the random range valid.
    while (offers.itemlist_size() < kOfferCount && !goods.empty()) {
        const auto drawn = goods.begin() + Random::get().integer(0, static_cast<int>(goods.size()) - 1);
        offers.add_itemlist()->set_itemid((*drawn)->id);
        goods.erase(drawn);
    }
}

void regenerateRefreshes() {
    auto& refreshes = saved<save::RandomShopRefreshes>();
    const Regenerated stock =
        regenerate({refreshes.free(), refreshes.since()}, settings().freeTime * kMinute, vipRow().ExpShopFreeCount);
    refreshes.set_free(stock.amount);
    refreshes.set_since(stock.since);
}

pb::DseRandomShopReqRefreshCount describeRefreshes() {
    const auto& refreshes = saved<save::RandomShopRefreshes>();
    pb::DseRandomShopReqRefreshCount state;
    state.set_count(refreshes.free());
    // Seconds left until the next free refresh, not a clock time. With a freeTime of 120 and a
    // period begun 3000 seconds ago, 4200 remain. This relies on regenerateRefreshes having moved
    // the time on.
    state.set_time(refreshes.since() + settings().freeTime * kMinute - now());
    return state;
}

Outcome refreshOffers(const pb::DceRandomShopReqRefresh&, pb::DseRandomShopReqRefresh& reply) {
    auto& refreshes = saved<save::RandomShopRefreshes>();
    // A free refresh goes first, then the refresh item, and diamonds only when the item cannot be
    // paid. If none serves, the old offers stay.
    if (refreshes.free() > 0) {
        refreshes.set_free(refreshes.free() - 1);
    } else if (!pay(item(settings().itemId)) && !pay(diamonds(settings().cashCost))) {
        return Outcome::Refused;
    }
    drawOffers();
    send(describeRefreshes());
    // Described after the free refresh is taken, so the message above and this reply carry the
    // same new count.
    copyMatchingFields(describeRefreshes(), reply);
    return Outcome::Done;
}

Outcome buyOffer(const pb::DceRandomShopReqBuyItem& request, pb::DseRandomShopReqBuyItem&) {
    auto& offers = *saved<pb::DseRandomShopItemList>().mutable_itemlist();
    const auto offer = std::ranges::find(offers, request.itemid(), &pb::RandomShopItem::itemid);
    const RandomShopDataTemplate& goods = RandomShopDataTemplate::findOrBlank(request.itemid());
    // The end test must come first, as the count is read through the iterator. An offer is refused
    // once its purchases reach the row's buyCount.
    if (offer == offers.end() || offer->buycount() >= goods.buyCount) return Outcome::Refused;
    // Payment is the last thing that can fail, so goods are given and the purchase counted only
    // once it is made.
    if (!pay({rewardKindOf(goods.costType), 0, goods.costValue})) return Outcome::ShortOfMoney;
    give(goods.reward());
    offer->set_buycount(offer->buycount() + 1);
    return Outcome::Done;
}

}  // namespace

void installRandomShop() {
    publish<pb::DseRandomShopItemList>(FirstPush::WhenAsked);
    handle([](const pb::DceRandomShopReqItemList&, pb::DseRandomShopReqItemList&) {
        // The list travels as its own message; the reply stays empty.
        resend<pb::DseRandomShopItemList>();
    });
    handle([](const pb::DceRandomShopReqRefreshCount&) { send(describeRefreshes()); });
    handle(refreshOffers);
    handle(buyOffer);

    onNewPlayer(drawOffers);
    // A new day changes the offers without using up a free refresh.
    onNewDay(drawOffers);
    onCatchUp(regenerateRefreshes);
}

}  // namespace zorvy::sandbox
