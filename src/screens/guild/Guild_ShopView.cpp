#include "screens/guild/Guild_ShopView.h"

#include "core/Lang.h"
#include "core/events/GuildEvents.h"
#include "model/guild/GuildInfo.h"
#include "protocol/guild.pb.h"
#include "protocol/shop.pb.h"

namespace zorvy {

Guild_ShopView::Guild_ShopView() : ViewBaseLogic("guild/guild_shopView") {
    sendRequest(pb::DceShopData{});
}

void Guild_ShopView::initEventListener() {
    registerEventListener<event::Guild_Shop_Update>([this] { UpdateList(); });
    registerEventListener<event::Guild_Shop_UpdatePoint>([this] { UpdatePoint(); });
}

void Guild_ShopView::onOpen() {
    UpdateList();
}

void Guild_ShopView::UpdateList() {
    UpdatePoint();
}

void Guild_ShopView::UpdatePoint() {
    text("Text_num").setString(getLang("军团贡献：") + std::to_string(GuildInfo::get().getSelf().guildpoint()));
}

}  // namespace zorvy
