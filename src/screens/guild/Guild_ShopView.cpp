/*
 * Asks for the shop's data on construction, then redraws the goods and the contribution count when
 * the shop events arrive.
 */
#include "screens/guild/Guild_ShopView.h"

#include "components/shop/Wares.h"
#include "core/Lang.h"
#include "core/events/GuildEvents.h"
#include "model/guild/GuildInfo.h"
#include "protocol/guild.pb.h"
#include "protocol/shop.pb.h"
#include "tables/ShopTables.h"

namespace zorvy {

Guild_ShopView::Guild_ShopView() : ViewBaseLogic("guild/guild_shopView") {
    // Sent before the screen opens, so the answer may already be there when onOpen() first fills
    // the list.
    sendRequest(pb::DceShopData{});
}

void Guild_ShopView::initEventListener() {
    registerEventListener<event::Guild_Shop_Update>([this] { UpdateList(); });
    registerEventListener<event::Guild_Shop_UpdatePoint>([this] { UpdatePoint(); });
}

void Guild_ShopView::onOpen() {
    // One row of goods, which scrolls sideways.
    list_ = make<WareCardList>(*this, "Panel_shoplist", ListSettings{.slots = 1, .emptyNote = "txt_empty"});
    UpdateList();
}

void Guild_ShopView::UpdateList() {
    UpdatePoint();
    // The list is made in onOpen(), so an update heard before that would refresh only the
    // contribution text.
    if (list_) list_->reloadData(waresOf(ShopType::Guild), true);
}

void Guild_ShopView::UpdatePoint() {
    text("Text_num").setString(getLang("军团贡献：") + std::to_string(GuildInfo::get().getSelf().guildpoint()));
}

}  // namespace zorvy
