// The gold and oil supplies.

#include "protocol/supply.pb.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

constexpr int kFreeSupplyCap = 6;
constexpr int kFreeSupplySeconds = 2 * kHour;

pb::DseSupplyData& supplies() {
    return saved<pb::DseSupplyData>();
}

void regenerateFreeSupplies() {
    const Regenerated stock =
        regenerate({supplies().goldcount(), supplies().lastgoldtime()}, kFreeSupplySeconds, kFreeSupplyCap);
    supplies().set_goldcount(stock.amount);
    supplies().set_lastgoldtime(stock.since);
}

}  // namespace

void installSupplies() {
    publish<pb::DseSupplyData>();
    onNewPlayer([] {
        supplies().set_goldcount(kFreeSupplyCap);
        supplies().set_lastgoldtime(now());
    });
    onNewDay([] {
        supplies().set_cashgoldcount(0);
        supplies().set_oilcount(0);
    });
    onCatchUp(regenerateFreeSupplies);
    handle([](const pb::DceGoldSupplyRecovery&, pb::DseGoldSupplyRecovery&) { resend<pb::DseSupplyData>(); });
}

}  // namespace zorvy::sandbox
