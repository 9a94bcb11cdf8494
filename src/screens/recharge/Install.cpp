/*
 * Binds the routes of the recharge and spending activities to the screens that open for them. Two
 * screen classes serve two routes each and are opened through lambdas that pass the kind to show;
 * the other routes are paired with a class of their own through `addRoute`. Nothing is opened
 * here: the lambdas run when their route is taken.
 */
#include "screens/recharge/Install.h"

#include "routes/ActivityRoutes.h"
#include "screens/recharge/LA_ChargeGetNiceGiftViewLogic.h"
#include "screens/recharge/LA_ChargeGoToCreditsViewLogic.h"
#include "screens/recharge/LA_ContinusousChargeViewLogic.h"
#include "screens/recharge/LA_CostSuppliesViewLogic.h"
#include "screens/recharge/LA_DailyRechargeViewLogic.h"
#include "screens/recharge/LA_ExpenseReturnViewLogic.h"
#include "screens/recharge/LA_RechargeView.h"
#include "screens/recharge/LA_RedPaperBagFlyLogic.h"
#include "screens/recharge/PackOffersViewLogic.h"
#include "screens/recharge/RechargeNoticeViews.h"
#include "screens/recharge/RechargeTiersViewLogic.h"

namespace zorvy {

void installRechargeActivities() {
    using Tiers = RechargeTiersViewLogic;
    // The kinds do not follow the route names: `LA_ChargeRebateReturn` opens the cumulative tiers,
    // and `LA_ChargeReturn` opens the rebate.
    Router::get().add<route::LA_ChargeRebateReturn>([] { openScreen<Tiers>(Tiers::Kind::Cumulative); });
    Router::get().add<route::LA_ChargeReturn>([] { openScreen<Tiers>(Tiers::Kind::Rebate); });
    using Packs = PackOffersViewLogic;
    Router::get().add<route::LA_SingleRecharge>([] { openScreen<Packs>(Packs::Kind::SingleRecharge); });
    Router::get().add<route::LA_NewRecruitCharge>([] { openScreen<Packs>(Packs::Kind::NewRecruit); });
    addRoute<route::LA_ExpenseReturn, LA_ExpenseReturnViewLogic>();
    addRoute<route::LA_CostSupplies, LA_CostSuppliesViewLogic>();
    addRoute<route::LA_RedPaperBagFly, LA_RedPaperBagFlyLogic>();
    addRoute<route::LA_DailyRecharge, LA_DailyRechargeViewLogic>();
    addRoute<route::LA_ContinusousCharge, LA_ContinusousChargeViewLogic>();
    addRoute<route::LA_ChargeRebate, LA_ChargeRebateViewLogic>();
    addRoute<route::LA_RechargeFeast, LA_RechargeFeastViewLogic>();
    // Route and screen share a name here, so the `route::` prefix is what tells them apart.
    addRoute<route::LA_ConcernsGetGift, LA_ConcernsGetGift>();
    addRoute<route::LA_ChargeGetNiceGift, LA_ChargeGetNiceGiftViewLogic>();
    addRoute<route::LA_ChargeGetNiceGiftFind, LA_ChargeGetNiceGiftFind>();
    addRoute<route::LA_Recharge, LA_RechargeView>();
    addRoute<route::LA_ChargeGoToCredits, LA_ChargeGoToCreditsViewLogic>();
}

}  // namespace zorvy
