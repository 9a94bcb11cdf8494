// The goods shops and the agents that are dispatched for ships.

#include "protocol/engineer.pb.h"
#include "protocol/shop.pb.h"
#include "tools/sandbox/Feature.h"

namespace zorvy::sandbox {
namespace {

constexpr int kAgentGrades = 4;
constexpr int kMonday = 1;

void resetPurchaseLimits() {
    pb::ShopData& bought = *saved<pb::DseShopData>().mutable_shopdata();
    bought.clear_todaybuylist();
    if (weekday() == kMonday) bought.clear_weeklybuylist();
}

}  // namespace

void installShop() {
    publish<pb::DseShopData>();
    publish<pb::DseEngineerData>();
    onNewPlayer([] {
        saved<pb::DseShopData>().mutable_shopdata();
        saved<pb::DseEngineerData>().mutable_lasttimelist()->Resize(kAgentGrades, 0);
    });
    onNewDay(resetPurchaseLimits);
}

}  // namespace zorvy::sandbox
