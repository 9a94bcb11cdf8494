/*
 * Connects the guild war's routes with their screens, so that other code can open them by route
 * alone.
 */
#include "screens/guildwar/Install.h"

#include "routes/GuildRoutes.h"
#include "screens/guildwar/GuildWarViewLogic.h"
#include "screens/guildwar/GuildWar_ChooseMember.h"
#include "screens/guildwar/GuildWar_Rank.h"
#include "screens/guildwar/GuildWar_Shop.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

void installGuildWar() {
    addRoute<route::GuildWar_ChooseMember, GuildWar_ChooseMember>();
    addRoute<route::GuildWar_WorshipJoinList, GuildWar_WorshipJoinList>();
    addRoute<route::GuildWar_Rank, GuildWar_Rank>();
    addRoute<route::GuildWar_Shop, GuildWar_Shop>();
    Router::get().add<route::GuildWar>([] {
        // The main screen is opened only if the view stack does not hold it yet, so following the
        // route twice adds no second one.
        if (!ViewStack::get().getLogicLvByName("GuildWarViewLogic").logic) openScreen<GuildWarViewLogic>();
    });
}

}  // namespace zorvy
