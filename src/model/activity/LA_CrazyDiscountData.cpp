/*
 * Holds the discount shop's latest state and ranking and posts an event after each change. The
 * replies to its requests arrive through the two listeners that enter() registers, so enter() has
 * to come before a request and a reply that arrives after exit() is not taken in. A change of day
 * drops the state, but leaves the ranking as it is.
 */
#include "model/activity/LA_CrazyDiscountData.h"

#include "core/events/AppEvents.h"
#include "model/activity/Replies.h"
#include "protocol/activity_exchange.pb.h"
#include "tables/DiscountShopTables.h"
#include "tables/RankTypes.h"

namespace zorvy {
namespace {

// Gives the prices of the next paid refresh: after 0 it asks for row 1, after 3 for row 4. The
// count is capped before the + 1, so the row asked for is at most rowCount() + 1.
const DiscountRefreshTemplate& pricesAfter(int paidRefreshes) {
    return DiscountRefreshTemplate::nearest(std::min<int>(paidRefreshes, DiscountRefreshTemplate::rowCount()) + 1);
}

}  // namespace

void LA_CrazyDiscountData::enter() {
    if (!newDay_) newDay_ = EventSystem::get().registerEventListener<event::Another_Day_Real>([this] { onNewDay(); });
    // A second enter() without an exit() stops here, so the message listeners are not registered
    // twice.
    if (std::exchange(entered_, true)) return;
    registerNetListener(&LA_CrazyDiscountData::onDseDiscountShopData);
    registerNetListener(&LA_CrazyDiscountData::onDseRankList);
}

void LA_CrazyDiscountData::exit() {
    entered_ = false;
    unregisterListeners();
}

void LA_CrazyDiscountData::setData(std::optional<State> state) {
    state_ = std::move(state);
    announceWithDots(event::LA_CrazyDiscount_DataChange{});
}

void LA_CrazyDiscountData::requestRemoteData() {
    sendRequest(pb::DceDiscountShopData{});
}

void LA_CrazyDiscountData::setRankData(std::vector<pb::RankPlayer> ranking) {
    ranking_ = std::move(ranking);
    postEvent(event::LA_CrazyDiscountRank_DataChange{});
}

void LA_CrazyDiscountData::requestRemoteRankData() {
    pb::DceRankList request;
    request.set_type(RANKLIST_TYPE::DISCOUNT_SHOP);
    sendRequest(request);
}

void LA_CrazyDiscountData::onDseDiscountShopData(const pb::DseDiscountShopData& data) {
    State state{.disrefreshtimes = data.disrefreshtimes(),
                .itemrefreshtimes = data.itemrefreshtimes(),
                .curscore = data.curscore(),
                .currank = data.currank(),
                .curdiscount = data.has_curdiscount() ? data.curdiscount() : kFullPrice,
                .curcost = data.curcost(),
                .discountcost = pricesAfter(data.discountcosttimes()).discountCost,
                .itemcost = pricesAfter(data.itemcosttimes()).itemCost};
    for (int slot = 0; slot < data.id_size(); ++slot) {
        if (const auto* goods = DiscountShopItemTemplate::find(data.id(slot))) {
            // The flag goes by the position in the server's list, not in itemList: if the second
            // of three ids is unknown, the third still reads flag 3.
            state.itemList.push_back({goods, flagAt(data.buy(), slot + 1)});
        }
    }
    setData(std::move(state));
}

void LA_CrazyDiscountData::onDseRankList(const pb::DseRankList& reply) {
    if (reply.type() == RANKLIST_TYPE::DISCOUNT_SHOP)
        setRankData({reply.data().list().begin(), reply.data().list().end()});
}

void LA_CrazyDiscountData::onNewDay() {
    setData(std::nullopt);
    // With the screen closed nobody would hear the reply, so the state stays empty.
    if (entered_) requestRemoteData();
}

}  // namespace zorvy
