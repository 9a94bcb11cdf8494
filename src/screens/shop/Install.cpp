/*
 * Connects the shop routes to what they open. Three build a screen of their own, while recharge
 * and VIP go through VipManager, which is given the page and, for VIP, the wanted level.
 */
#include "screens/shop/Install.h"

#include "screens/shop/AgentSelectViewLogic.h"
#include "screens/shop/ShopNewViewLogic.h"
#include "screens/shop/ShopViewLogic.h"
#include "screens/shop/VipManager.h"

namespace zorvy {

void installShop() {
    addRoute<route::Shop, ShopViewLogic>();
    addRoute<route::AgentSelect, AgentSelectViewLogic>();
    addRoute<route::CurrencyShop, ShopNewViewLogic>();
    Router::get().add<route::Recharge>([] { VipManager::get().OpenView(VipViewLogic::kRecharge); });
    Router::get().add<route::Vip>(
        [](const route::Vip& wanted) { VipManager::get().OpenView(VipViewLogic::kPrivileges, wanted.level); });
}

}  // namespace zorvy
