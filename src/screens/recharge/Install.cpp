#include "screens/recharge/Install.h"

#include "routes/ActivityRoutes.h"
#include "screens/recharge/ChargeGetNiceGiftViewLogic.h"
#include "screens/recharge/ContinusousChargeViewLogic.h"
#include "screens/recharge/CostSuppliesViewLogic.h"
#include "screens/recharge/DailyRechargeViewLogic.h"
#include "screens/recharge/ExpenseReturnViewLogic.h"
#include "screens/recharge/LA_ChargeGoToCreditsViewLogic.h"
#include "screens/recharge/LA_RechargeView.h"
#include "screens/recharge/PackOffersViewLogic.h"
#include "screens/recharge/RechargeNoticeViews.h"
#include "screens/recharge/RechargeTiersViewLogic.h"
#include "screens/recharge/RedPaperBagFlyViewLogic.h"

namespace zorvy {

void installRechargeActivities() {
    using Tiers = RechargeTiersViewLogic;
    Router::get().add<route::LA_ChargeRebateReturn>([] { openScreen<Tiers>(Tiers::Kind::Cumulative); });
    Router::get().add<route::LA_ChargeReturn>([] { openScreen<Tiers>(Tiers::Kind::Rebate); });
    using Packs = PackOffersViewLogic;
    Router::get().add<route::LA_SingleRecharge>([] { openScreen<Packs>(Packs::Kind::SingleRecharge); });
    Router::get().add<route::LA_NewRecruitCharge>([] { openScreen<Packs>(Packs::Kind::NewRecruit); });
    addRoute<route::LA_ExpenseReturn, ExpenseReturnViewLogic>();
    addRoute<route::LA_CostSupplies, CostSuppliesViewLogic>();
    addRoute<route::LA_RedPaperBagFly, RedPaperBagFlyViewLogic>();
    addRoute<route::LA_DailyRecharge, DailyRechargeViewLogic>();
    addRoute<route::LA_ContinusousCharge, ContinusousChargeViewLogic>();
    addRoute<route::LA_ChargeRebate, ChargeRebateViewLogic>();
    addRoute<route::LA_RechargeFeast, RechargeFeastViewLogic>();
    addRoute<route::LA_ConcernsGetGift, ConcernsGetGiftViewLogic>();
    addRoute<route::LA_ChargeGetNiceGift, ChargeGetNiceGiftViewLogic>();
    addRoute<route::LA_ChargeGetNiceGiftFind, ChargeGetNiceGiftFind>();
    addRoute<route::LA_Recharge, LA_RechargeView>();
    addRoute<route::LA_ChargeGoToCredits, LA_ChargeGoToCreditsViewLogic>();
}

}  // namespace zorvy
