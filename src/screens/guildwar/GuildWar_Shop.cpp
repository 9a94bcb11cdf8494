/*
 * Shows the wares of one shop type and the player's prestige. The constructor requests the shop
 * data, onOpen shows what is known so far, and the arrival of shop data or a successful purchase
 * fills the list again.
 */
#include "screens/guildwar/GuildWar_Shop.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/ViewEvents.h"
#include "model/player/PlayerData.h"
#include "protocol/shop.pb.h"

namespace zorvy {

GuildWar_Shop::GuildWar_Shop(ShopType shopType)
    : ViewBaseLogic("juntuanzhan/juntuanzhan_shopView"), shopType_(shopType) {
    fullScene = true;
    sendRequest(pb::DceShopData{});
}

void GuildWar_Shop::initEventListener() {
    registerEventListener<event::Shop_BuySuccess>([this] { UpdateList(); });
    registerEventListener<event::ShopDataPkg_Update>([this] { UpdateList(); });
    // A change of the player's data renews the prestige alone and leaves the list as it is.
    registerEventListener<event::UserDataUpdate>([this] { updateDesc(); });
}

void GuildWar_Shop::onOpen() {
    // The list must exist before UpdateList reloads it.
    wares_ = makeWareList(*this);
    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [] { postEvent(event::MenuOpt_ClearVO{}); }});
    BaseInfoHelper::showTopRight(*this);
    UpdateList();
}

void GuildWar_Shop::UpdateList() {
    updateDesc();
    wares_->reloadData(waresOf(shopType_), true);
}

void GuildWar_Shop::updateDesc() {
    text("Text_join_time_Copy").setString(std::to_string(PlayerData::get().prestige));
}

}  // namespace zorvy
