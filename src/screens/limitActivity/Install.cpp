/*
 * Binds each limited-draw route to the screen class that serves it, so that opening a route by its
 * type finds its screen. The pairs are template arguments, fixed at compile time, and the one
 * function has to run before these routes are opened.
 */
#include "screens/limitActivity/Install.h"

#include "routes/ActivityRoutes.h"
#include "screens/limitActivity/LA_ArmorArsenalViewLogic.h"
#include "screens/limitActivity/LA_BigWheelViewLogic.h"
#include "screens/limitActivity/LA_ChristmasTradeViewlogic.h"
#include "screens/limitActivity/LA_ChristmasTreeViewlogic.h"
#include "screens/limitActivity/LA_ContinusousSignInViewLogic.h"
#include "screens/limitActivity/LA_CrazyDiscountViewLogic.h"
#include "screens/limitActivity/LA_LimitCaptainView.h"
#include "screens/limitActivity/LA_LimitTankView.h"
#include "screens/limitActivity/LA_LuckyCatViewLogic.h"
#include "screens/limitActivity/LA_OpenFireViewLogic.h"
#include "screens/limitActivity/LA_ParadeTankViewLogic.h"
#include "screens/limitActivity/LA_ShopSaleViewLogic.h"
#include "screens/limitActivity/LA_ShopViewLogic.h"
#include "screens/limitActivity/LA_SuperDouble.h"
#include "screens/limitActivity/LA_Thinksgb.h"
#include "screens/limitActivity/LA_TrumpCaptainViewLogic.h"
#include "screens/limitActivity/LA_WolfCaveViewLogic.h"

namespace zorvy {

void installLimitActivity() {
    addRoute<route::LA_WolfCave, LA_WolfCaveViewLogic>();
    addRoute<route::LA_TrumpCaptain, LA_TrumpCaptainViewLogic>();
    // The route and the screen share a name here; the `route::` qualifier tells them apart.
    addRoute<route::LA_Thinksgb, LA_Thinksgb>();
    addRoute<route::LA_ArmorArsenal, LA_ArmorArsenalViewLogic>();
    addRoute<route::LA_LimitTank, LA_LimitTankView>();
    addRoute<route::LA_LimitCaptain, LA_LimitCaptainView>();
    addRoute<route::LA_ShopSale, LA_ShopSaleViewLogic>();
    addRoute<route::LA_Shop, LA_ShopViewLogic>();
    addRoute<route::LA_CrazyDiscount, LA_CrazyDiscountViewLogic>();
    // This screen and the tank drop below have no header of their own in the list above; their
    // classes come in through the other headers.
    addRoute<route::LA_DailyOrange, LA_DailyOrangeViewLogic>();
    addRoute<route::LA_TankDrop, LA_TankDropViewLogic>();
    addRoute<route::LA_BigWheel, LA_BigWheelViewLogic>();
    addRoute<route::LA_LuckyCat, LA_LuckyCatViewLogic>();
    addRoute<route::LA_ContinusousSignIn, LA_ContinusousSignInViewLogic>();
    addRoute<route::LA_SuperDouble, LA_SuperDouble>();
    addRoute<route::LA_OpenFire, LA_OpenFireViewLogic>();
    // The trade screen's link panel opens this route, so dropping the line would break that link
    // as well.
    addRoute<route::LA_ChristmasTree, LA_ChristmasTreeViewlogic>();
    addRoute<route::LA_ChristmasTrade, LA_ChristmasTradeViewlogic>();
    addRoute<route::LA_ParadeTank, LA_ParadeTankViewLogic>();
}

}  // namespace zorvy
