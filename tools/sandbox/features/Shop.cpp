// The goods shops, and the agents that are dispatched for ships.

#include <algorithm>

#include "protocol/engineer.pb.h"
#include "protocol/shop.pb.h"
#include "tables/DrawTables.h"
#include "tables/DrawWeightTables.h"
#include "tables/ShopTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Chance.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/PointExchanges.h"
#include "tools/sandbox/features/Ships.h"

namespace zorvy::sandbox {
namespace {

// The length of lasttimelist, where the agent with id n keeps its time at index n - 1.
constexpr int kAgentGrades = 4;
constexpr int kBatch = 10;
constexpr int kMonday = 1;

enum class Purchase { Done, NoSuchGoods, LevelTooLow, VipTooLow, LimitReached, ShortOfMoney };
enum class Dispatch { Done, NoSuchGrade, Unpaid, HarbourFull };

using Weights = EngineerRndDataTemplate;
using Pool = int Weights::*;

pb::ShopData& purchases() {
    return *saved<pb::DseShopData>().mutable_shopdata();
}

pb::DseEngineerData& agents() {
    return saved<pb::DseEngineerData>();
}

// Goods with a weekly limit are counted in one list and the rest in the other. unitsBought and
// countPurchase both come through here, so they read and write the same list.
auto& countersOf(const ShopDataTemplate& goods) {
    return goods.hasWeeklyLimit() ? *purchases().mutable_weeklybuylist() : *purchases().mutable_todaybuylist();
}

// Goods bought once and for all are held as a bare id and count as 1. The others take the count of
// their entry, or 0 when there is no entry yet.
int unitsBought(const ShopDataTemplate& goods) {
    if (std::ranges::count(purchases().oncebuyid(), goods.id) > 0) return 1;
    const auto counter = std::ranges::find(countersOf(goods), goods.id, &pb::ShopBuyData::id);
    return counter == countersOf(goods).end() ? 0 : counter->count();
}

// Goods that sell only once are recorded by id and the count is dropped, which fits the 1 that
// unitsBought reports for them.
void countPurchase(const ShopDataTemplate& goods, int count) {
    if (goods.countLimit == ShopDataTemplate::kOnceOnly) return purchases().add_oncebuyid(goods.id);
    const auto found = std::ranges::find(countersOf(goods), goods.id, &pb::ShopBuyData::id);
    // A fresh entry starts at count 0, so the addition below serves new and known goods alike.
    pb::ShopBuyData& counter = found == countersOf(goods).end() ? *countersOf(goods).Add() : *found;
    counter.set_id(goods.id);
    counter.set_count(counter.count() + count);
}

// The checks that take nothing come first and pay comes last among them, so a refusal for level,
// VIP level or limit costs the player nothing. The goods are given and counted only once pay has
// succeeded.
Purchase buyGoods(const pb::DceBuy& request, pb::DseBuy&) {
    const ShopDataTemplate* goods = ShopDataTemplate::find(request.id());
    const int count = request.count();
    if (!goods || !goods->enable || count < 1 || count > kLargestPurchase) return Purchase::NoSuchGoods;
    if (player().level() < goods->reqLevel) return Purchase::LevelTooLow;
    if (player().viplevel() < goods->reqVIPLevel) return Purchase::VipTooLow;
    const std::optional<int> limit = goods->unitLimit();
    // The request is refused whole, not cut down to what is left. With a limit of 5 and 3 units
    // bought, a count of 2 passes and a count of 3 does not.
    if (limit && unitsBought(*goods) + count > *limit) return Purchase::LimitReached;
    // The price is widened to 64 bits before it is multiplied, so a large count cannot overflow an
    // int. The amount given below is widened in the same way.
    if (!pay({rewardKindOf(goods->costType), 0, std::int64_t{goods->costValue} * count})) return Purchase::ShortOfMoney;
    give({goods->itemType, goods->itemId, std::int64_t{goods->itemCount} * count});
    if (limit) countPurchase(*goods, count);
    return Purchase::Done;
}

// Runs on each new day. The ids of goods that sell only once are left alone, so those stay sold.
void resetPurchaseLimits() {
    purchases().clear_todaybuylist();
    if (weekday() == kMonday) purchases().clear_weeklybuylist();
}

/// Some VIP levels get the first paid dispatch of a grade at half price.
void offerDiscounts() {
    // The offer lasts until payDiamonds sets hasbuy2 or hasbuy3, and these flags follow at the
    // next recompute. A dispatch of ten sets another flag and so does not use up the offer.
    agents().set_middiscount(vipRow().spyFirstDiscount && !agents().hasbuy2());
    agents().set_seniordiscount(vipRow().spyFirstDiscount && !agents().hasbuy3());
}

// A last time of 0 means that the grade was never sent for free, and then the cooldown is skipped.
// Otherwise a last time of 1000 with a cd of 600 refuses until 1600. The time is written only when
// the dispatch is granted.
bool useFreeDispatch(const EngineerDataTemplate& agent) {
    const int last = agents().lasttimelist(agent.id - 1);
    if (agent.freeCount <= 0 || (last != 0 && now() < last + agent.cd)) return false;
    agents().set_lasttimelist(agent.id - 1, now());
    return true;
}

bool payDiamonds(const EngineerDataTemplate& agent, bool ten) {
    const bool middle = EngineerGrade{agent.id} == EngineerGrade::Middle;
    const int price = agent.diamondPrice(ten, middle ? agents().middiscount() : agents().seniordiscount());
    // A price of 0 or less means no sale for diamonds, not a gift, so it is refused before pay is
    // asked.
    if (price <= 0 || !pay(diamonds(price))) return false;
    if (ten) {
        agents().set_hasbuy3ten(true);
    } else if (middle) {
        agents().set_hasbuy2(true);
    } else {
        agents().set_hasbuy3(true);
    }
    return true;
}

/// The tokens that were gifts go first.
bool payTokens(const EngineerDataTemplate& agent, int count) {
    // For ten tokens with 4 gifts in hand, 4 are taken from the gifts and 6 from the ordinary
    // ones.
    const std::int64_t gifts = std::min<std::int64_t>(count, holding(RewardKind::Item, agent.freeitemId));
    return payAll({item(agent.freeitemId, gifts), item(agent.itemId, count - gifts)});
}

// The free dispatch is never good for ten. A mode outside the enum matches no case and ends at the
// final false, which dispatchAgent reports as Unpaid.
bool payAgent(const EngineerDataTemplate& agent, DrawPayment payment, bool ten) {
    switch (payment) {
        case DrawPayment::Free: return !ten && useFreeDispatch(agent);
        case DrawPayment::Diamonds: return payDiamonds(agent, ten);
        case DrawPayment::Token: return payTokens(agent, ten ? kBatch : 1);
    }
    return false;
}

// Chooses the column of weights to draw from. Diamonds and tokens share the credit columns; a free
// dispatch has its own, with a better known first time for the middle and senior grades told by a
// last time of 0.
Pool poolOf(const pb::DceEngineer& request) {
    const bool free = DrawPayment{request.mode()} == DrawPayment::Free;
    const bool firstFree = free && agents().lasttimelist(request.id() - 1) == 0;
    switch (EngineerGrade{request.id()}) {
        case EngineerGrade::Junior: return &Weights::itemRnd1;
        case EngineerGrade::Middle:
            return firstFree ? &Weights::firstfreeRnd2 : free ? &Weights::freeRnd2 : &Weights::creditRnd2;
        case EngineerGrade::Senior:
            // Ten is tested before free, so a senior batch has its own column whatever the mode
            // says.
            if (request.tencount()) return &Weights::creditRnd3Ten;
            return firstFree ? &Weights::firstfreeRnd3 : free ? &Weights::freeRnd3 : &Weights::creditRnd3One;
        default: return &Weights::itemRnd4;
    }
}

// Every row lends its id and its weight in the chosen column. The two lists run in step, so that a
// drawn weight leads back to its id.
int drawShip(Pool pool) {
    std::vector<int> kinds;
    std::vector<int> weights;
    for (const Weights& row : Weights::all()) {
        kinds.push_back(row.id);
        weights.push_back(row.*pool);
    }
    return drawWeighted(kinds, weights);
}

Dispatch dispatchAgent(const pb::DceEngineer& request, pb::DseEngineer& reply) {
    const EngineerDataTemplate* agent = EngineerDataTemplate::find(request.id());
    if (!agent) return Dispatch::NoSuchGrade;
    if (ships().size() >= vipRow().tankNumber) return Dispatch::HarbourFull;
    // The pool must be chosen before the payment: useFreeDispatch overwrites the last time, and
    // after that a first free dispatch would look like a later one.
    const Pool pool = poolOf(request);
    if (!payAgent(*agent, DrawPayment{request.mode()}, request.tencount())) return Dispatch::Unpaid;

    const int count = request.tencount() ? kBatch : 1;
    for (int draw = 1; draw <= count; ++draw) {
        // In a senior batch, draws 1 to 9 use creditRnd3Ten and the tenth uses creditRnd3Orange.
        // Other batches use one pool throughout.
        const bool promised = pool == &Weights::creditRnd3Ten && draw == count;
        reply.add_tanklist(addShip(drawShip(promised ? &Weights::creditRnd3Orange : pool)).tankid());
    }
    // The gold is paid per ship: a gamblegold of 500 brings 5000 for a batch of ten.
    give(gold(agent->gamblegold * count));
    earnAgentPoints(request.id(), request.tencount());
    return Dispatch::Done;
}

}  // namespace

void installShop() {
    // The record of purchases goes out at login and when asked for, never after a purchase: the client counts one from
    // its reply.
    publishChanges<pb::DseShopData>([](const pb::DseShopData&, const pb::DseShopData&) {});
    publish<pb::DseEngineerData>();
    handle(buyGoods);
    handle(dispatchAgent);
    onNewPlayer([] {
        // Called only for its effect: the mutable access creates the shop data inside the saved
        // message.
        purchases();
        // useFreeDispatch and poolOf index this list without looking at its length, so it must be
        // filled before the first dispatch. The zeros mark every grade as never sent for free.
        agents().mutable_lasttimelist()->Resize(kAgentGrades, 0);
    });
    onNewDay(resetPurchaseLimits);
    onRecompute(offerDiscounts);
}

}  // namespace zorvy::sandbox
