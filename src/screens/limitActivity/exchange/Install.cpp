/*
 * Ties three exchange routes to the screens that show them, which has to happen before one of
 * those routes is opened.
 */
#include "screens/limitActivity/exchange/Install.h"

#include "routes/ActivityRoutes.h"
#include "screens/limitActivity/exchange/PointExchangeViews.h"

namespace zorvy {

void installPointExchanges() {
    addRoute<route::LA_PointExchange, LA_PointExchangeViewLogic>();
    addRoute<route::LA_BoxExchange, LA_BoxExchangeViewLogic>();
    addRoute<route::LA_CaptainExchange, LA_CaptainExchangeViewLogic>();
}

}  // namespace zorvy
