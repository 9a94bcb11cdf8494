// The gold and oil supplies.

#include <cmath>
#include <numeric>

#include "base/Random.h"
#include "protocol/supply.pb.h"
#include "tables/PlayerTables.h"
#include "tables/ShopTables.h"
#include "tables/Supplies.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Bonuses.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Tasks.h"

namespace zorvy::sandbox {
namespace {

constexpr int kFreeSupplyCap = 6;
constexpr int kFreeSupplySeconds = 2 * kHour;

pb::DseSupplyData& supplies() {
    return saved<pb::DseSupplyData>();
}

// The count and the time it is reckoned from go into `regenerate` together and are written back
// together, since either one alone would misstate how far the next free supply has come.
void regenerateFreeSupplies() {
    const Regenerated stock =
        regenerate({supplies().goldcount(), supplies().lastgoldtime()}, kFreeSupplySeconds, kFreeSupplyCap);
    supplies().set_goldcount(stock.amount);
    supplies().set_lastgoldtime(stock.since);
}

// Draws from 1 to the sum of the weights and takes off each weight in turn until nothing is left.
// With weights 70, 20 and 10, a roll of 75 leaves 5, then -15, so the second rate is chosen.
int rollMultiplier() {
    const SupplyVipTemplate& odds = SupplyVipTemplate::nearest(player().viplevel());
    int roll = Random::get().integer(1, std::reduce(odds.weight.begin(), odds.weight.end()));
    for (std::size_t i = 0; i < odds.weight.size(); ++i) {
        roll -= odds.weight[i];
        if (roll <= 0) return odds.rate.at(i);
    }
    return 1;
}

SupplyResult supplyGold(const pb::DceGoldSupply& request, pb::DseGoldSupply& reply) {
    if (GoldSupplyKind{request.type()} == GoldSupplyKind::Free) {
        if (supplies().goldcount() <= 0) return SupplyResult::NoneLeft;
        // Leaving the cap starts a fresh wait, while below it the wait already running goes on.
        // The test must come before the count drops: at 6 it holds, at 5 it no longer would.
        if (supplies().goldcount() >= kFreeSupplyCap) supplies().set_lastgoldtime(now());
        supplies().set_goldcount(supplies().goldcount() - 1);
        countAchievement(AchieveGroup::GoldSupplies);
    } else {
        const int purchase = supplies().cashgoldcount() + 1;
        if (!pay(diamonds(GoldSupplyDataTemplate::nearest(purchase).cash))) return SupplyResult::ShortOfDiamonds;
        supplies().set_cashgoldcount(purchase);
        countAchievement(AchieveGroup::StrongGoldSupplies);
    }
    const int multiplier = rollMultiplier();
    // Rounded before multiplying, so the gift is an exact multiple of the single supply: 101 at a
    // rate of 1.5 becomes 152, and doubled 304 rather than 303.
    give(gold(std::llround(levelRow().goldsupply * goldSupplyRate()) * multiplier));
    reply.set_type(request.type());
    reply.add_times(multiplier);
    reply.set_count(1);
    return SupplyResult::Done;
}

SupplyResult buyOil(const pb::DceOilSupply&, pb::DseOilSupply&) {
    const int purchase = supplies().oilcount() + 1;
    // With three purchases allowed and three made, this would be the fourth, and it is refused
    // before any diamonds are asked for.
    if (purchase > vipRow().dayBuyOilCnt) return SupplyResult::NoneLeft;
    if (!pay(diamonds(BuyOilDataTemplate::nearest(purchase).costCash))) return SupplyResult::ShortOfDiamonds;
    give({RewardKind::Oil, 0, kOilPerPurchase});
    supplies().set_oilcount(purchase);
    countMission(DailyMission::BuyOil);
    countAchievement(AchieveGroup::OilSupplies);
    return SupplyResult::Done;
}

}  // namespace

void installSupplies() {
    publish<pb::DseSupplyData>();
    onNewPlayer([] {
        supplies().set_goldcount(kFreeSupplyCap);
        supplies().set_lastgoldtime(now());
    });
    // Only the counts of paid purchases start again, which brings their prices back to the first
    // row. The free stock carries over midnight.
    onNewDay([] {
        supplies().set_cashgoldcount(0);
        supplies().set_oilcount(0);
    });
    onCatchUp(regenerateFreeSupplies);
    handle(supplyGold);
    handle(buyOil);
    handle([](const pb::DceGoldSupplyRecovery&, pb::DseGoldSupplyRecovery&) { resend<pb::DseSupplyData>(); });
}

}  // namespace zorvy::sandbox
