/*
 * Shows one kind of token pack from the bag, with a button that uses one and another whose action
 * depends on the stock. UpdateInfo reads the bag into itemID_ and count_, and everything else
 * works from these two. Using or buying only sends a request; the panel is redrawn when an event
 * tells that the bag has changed.
 */
#include "screens/hunt/GrabPlunderUsePanel.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "model/player/BagData.h"
#include "model/player/Shop.h"
#include "tables/ShopTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

/// The shop's goods that are one pack.
constexpr int kPackGoods = 7;
constexpr int kManyPacks = 10;

}  // namespace

GrabPlunderUsePanel::GrabPlunderUsePanel() : ViewBaseLogic("grabTreasure/ResLayer", SECOND_LYAER) {}

void GrabPlunderUsePanel::initEventListener() {
    registerEventListener<event::Bag_UseSuccess>([this] { UpdateInfo(); });
    registerEventListener<event::Shop_BuySuccess>([this] { UpdateInfo(); });
    // The bag's list may come after either reply.
    registerEventListener<event::BagListRefresh>([this] { UpdateInfo(); });
}

void GrabPlunderUsePanel::onOpen() {
    closeOnClick("Button_close");
    onClick("btn_buy", [this] { takeOffer(); });
    onClick("btn_use", [this] { useOne(); });
    UpdateInfo();
}

void GrabPlunderUsePanel::UpdateInfo() {
    const TokenSources held = TokenSources::now();
    // Large packs hide the small ones until they are used up: 2 large and 5 small show as 2 large.
    // With neither, the small pack is shown with a count of 0, so that it can be bought.
    itemID_ = held.largePacks > 0 ? TokenSources::kLargePack : TokenSources::kPack;
    count_ = held.largePacks > 0 ? held.largePacks : held.packs;

    const Reward pack{RewardKind::Item, itemID_, 1};
    const DropInfo info = BagData::getDropInfo(pack);
    showBareIcon(node("icon_item"), pack);
    CCX::transformTextWithKVs(text("txt_name"), {colouredName(pack)});
    text("txt_des").setString(info.desc);
    text("txt_num").setString(getLang("数量：") + std::to_string(count_));
    text("Text_1").setString(getLang("使用%s可以增加挑战令", info.name));

    node("price").setVisible(offer() == Offer::Buy);
    text("txt_name_Copy").setString(std::to_string(ShopDataTemplate::findOrBlank(kPackGoods).costValue));
    text("txt_offer").setString(offer() == Offer::Buy ? "" : getLang(offer() == Offer::UseTen ? "使用10次" : "取消"));
}

GrabPlunderUsePanel::Offer GrabPlunderUsePanel::offer() const {
    // Ten or more of the shown kind offer a use of ten at once. Below that, 3 large packs give
    // Cancel, while 3 small ones, or none, give Buy.
    if (count_ >= kManyPacks) return Offer::UseTen;
    return itemID_ == TokenSources::kLargePack ? Offer::Cancel : Offer::Buy;
}

void GrabPlunderUsePanel::takeOffer() {
    // Worked out again from itemID_ and count_ at the click, so the action matches the label that
    // UpdateInfo last drew.
    switch (offer()) {
        case Offer::UseTen: BagData::get().ReqUseProp(itemID_, BagData::UseMode::Ten); break;
        case Offer::Cancel: closeView(); break;
        case Offer::Buy: Shop::sendBuyMessage(kPackGoods, 1); break;
    }
}

void GrabPlunderUsePanel::useOne() const {
    if (count_ <= 0) return showTips(getLang("物品数量不足"));
    BagData::get().ReqUseProp(itemID_);
}

}  // namespace zorvy
