/*
 * Draws one ware as a cell and decides which popup its button opens. The texts, colours and button
 * state are set from the ware and the current balance, while the click runs `checkCanBuy` anew,
 * since the balance may have changed since the cell was drawn.
 */
#include "components/shop/ShopItem.h"

#include "components/items/Comp_ItemIconNode.h"
#include "components/picker/LASelectNumberViewLogic.h"
#include "components/shop/PurchaseViewLogic.h"
#include "core/Lang.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"

namespace zorvy {

ShopItem::ShopItem() : ViewBaseLogic("shop/ShopItem") {}

void ShopItem::UpdateInfo(const Ware& ware, int) {
    itemIcon(node("icon")).UpdateInfo(ware.reward);
    text("txt_name").setString(ware.name);
    text("txt_name").setColor(PropertyKey::getColor(BagData::getDropInfo(ware.reward).quality));
    const bool locked = !ware.lock.empty();
    text("txt_note").setString(locked ? ware.lock : ware.note);
    text("txt_note").setColor(locked ? palette::bad : palette::muted);
    image("img_price").setPicture(IconInfo::getShopCostIcon(ware.currency));
    text("txt_price").setString(std::to_string(ware.price));
    text("txt_price").setColor(balanceOf(ware.currency) >= ware.price ? palette::text : palette::bad);

    // An empty `left` means no limit and does not equal 0, so such goods never show as sold out.
    setButtonName("btn_buy", ware.left == 0 ? "已售罄" : "购买");
    button("btn_buy").setBright(!locked && ware.left != 0);
    // The ware is captured by value, because the click comes after this call has returned. The
    // handler is set for locked and sold-out goods too, and `checkCanBuy` then gives the reason.
    onClick("btn_buy", [ware] {
        if (!checkCanBuy(ware)) return;
        // The id of a drawn ware belongs to the random shop's table, so it must not be looked up
        // among the standing goods.
        const ShopDataTemplate* goods = ware.drawn ? nullptr : ShopDataTemplate::find(ware.id);
        const std::optional<SelectType> batches =
            goods && ware.inBatches ? selectTypeOf(goods->shopType) : std::nullopt;
        if (batches) {
            openScreen<LASelectNumberViewLogic>(goods, *batches);
        } else {
            openScreen<PurchaseViewLogic>(ware);
        }
    });
}

Ref<WareList> makeWareList(ViewBaseLogic& page) {
    return make<WareList>(page, "list", ListSettings{.slots = 0, .emptyNote = "txt_empty"});
}

}  // namespace zorvy
