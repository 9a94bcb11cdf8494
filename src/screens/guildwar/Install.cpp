#include "screens/guildwar/Install.h"

#include "routes/GuildRoutes.h"
#include "screens/guildwar/GuildWarViewLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

void installGuildWar() {
    Router::get().add<route::GuildWar>([] {
        if (!ViewStack::get().getLogicLvByName("GuildWarViewLogic").logic) openScreen<GuildWarViewLogic>();
    });
}

}  // namespace zorvy
