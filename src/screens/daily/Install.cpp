/*
 * Binds the routes of the daily events and the guard to their screens.
 */
#include "screens/daily/Install.h"

#include "screens/daily/DailyEventsViewLogic.h"
#include "screens/daily/GuardOilfeildViewLogic.h"

namespace zorvy {

void installDaily() {
    addRoute<route::DailyEvents, DailyEventsViewLogic>();
    addRoute<route::Guard, GuardOilfeildViewLogic>();
}

}  // namespace zorvy
