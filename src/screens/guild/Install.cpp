/*
 * Registers with the router one handler for each guild route; each handler opens the matching
 * screen and passes on what the route carries, such as a tab, a member or a callback.
 */
#include "screens/guild/Install.h"

#include "routes/GuildRoutes.h"
#include "routes/Router.h"
#include "screens/guild/GuildBuilding.h"
#include "screens/guild/GuildManagement.h"
#include "screens/guild/GuildNewView.h"
#include "screens/guild/GuildRedPackets.h"
#include "screens/guild/GuildViewLogic.h"

namespace zorvy {

void installGuild() {
    Router::get().add<route::Guild>([](const route::Guild& hub) {
        openScreen<GuildViewLogic>(hub.tab);
        // Opened after the hub and in addition to it, not in its place.
        if (hub.donate) openScreen<Guild_Donation>();
    });
    Router::get().add<route::Guild_NoGuild>([] { openScreen<GuildNewViewLogic>(); });
    Router::get().add<route::Guild_MemInfo>(
        [](const route::Guild_MemInfo& card) { openScreen<Guild_MemInfo>(card.member); });
    Router::get().add<route::Guild_ChgIcon>(
        [](const route::Guild_ChgIcon& chooser) { openScreen<Guild_ChgIcon>(chooser.onChosen); });
    Router::get().add<route::Guild_Examine>([] { openScreen<Guild_Examine>(); });
    Router::get().add<route::GuildRedPacket>(
        [](const route::GuildRedPacket& page) { openScreen<LA_GuildRedPacketViewLogic>(page.tab); });
}

}  // namespace zorvy
