/*
 * Connects the routes of the limited events with the screens they open, so that callers depend on
 * the route types alone.
 */
#include "screens/events/Install.h"

#include "routes/ActivityRoutes.h"
#include "screens/events/DoubleNotices.h"
#include "screens/events/LA_ChallengeViewLogic.h"
#include "screens/events/LA_Expedition.h"
#include "screens/events/LA_FightRankViewLogic.h"
#include "screens/events/LA_GuildRedPacketActivityViewLogic.h"
#include "screens/events/LA_SevenDayViewLogic.h"
#include "screens/events/LA_SevenFestivalViewLogic.h"

namespace zorvy {

void installEvents() {
    addRoute<route::LA_Challenge, LA_ChallengeViewLogic>();
    // Registered with its own handler because the route carries a value: its kind becomes the
    // screen's mode. addRoute is given only the two types and has no place to name that argument.
    Router::get().add<route::LA_CampaignDouble>(
        [](const route::LA_CampaignDouble& route) { openScreen<LA_CampaignDoubleViewLogic>(route.kind); });
    addRoute<route::LA_CrazyDoule, LA_CrazyDouleViewLogic>();
    addRoute<route::LA_SupplyDouble, LA_SupplyDoubleViewLogic>();
    addRoute<route::LA_Expedition, LA_Expedition>();
    addRoute<route::LA_GuildRedPacketActivity, LA_GuildRedPacketActivityViewLogic>();
    addRoute<route::LA_SevenFestival, LA_SevenFestivalViewLogic>();
    addRoute<route::LA_SevenDay, LA_SevenDayViewLogic>();
    addRoute<route::LA_FightRank, LA_FightRankViewLogic>();
}

}  // namespace zorvy
