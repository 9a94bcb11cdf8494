#include "screens/guild/Guild_ShopView.h"

#include "components/shop/Wares.h"
#include "core/Lang.h"
#include "core/events/GuildEvents.h"
#include "core/events/ShopEvents.h"
#include "model/guild/GuildInfo.h"
#include "protocol/guild.pb.h"
#include "protocol/shop.pb.h"
#include "tables/ShopTables.h"

namespace zorvy {

Guild_ShopView::Guild_ShopView() : ViewBaseLogic("guild/guild_shopView") {
    sendRequest(pb::DceShopData{});
}

void Guild_ShopView::initEventListener() {
    registerEventListener<event::Guild_Shop_Update>([this] { UpdateList(); });
    registerEventListener<event::Guild_Shop_UpdatePoint>([this] { UpdatePoint(); });
    // The shop's model tells of its data and of purchases in its own words.
    registerEventListener<event::ShopDataPkg_Update>([this] { UpdateList(); });
    registerEventListener<event::Shop_Update_Buy>([this] { UpdateList(); });
}

void Guild_ShopView::onOpen() {
    list_ = make<WareList>(*this, "Panel_shoplist", ListSettings{.slots = 0, .emptyNote = "txt_empty"});
    UpdateList();
}

void Guild_ShopView::UpdateList() {
    UpdatePoint();
    if (list_) list_->reloadData(waresOf(ShopType::Guild), true);
}

void Guild_ShopView::UpdatePoint() {
    text("Text_num").setString(getLang("军团贡献：") + std::to_string(GuildInfo::get().getSelf().guildpoint()));
}

}  // namespace zorvy
