#pragma once

#include <string>
#include <utility>

#include "components/shop/Wares.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One thing on sale, with its price, its limit and the button that buys it: the goods cell of every shop page.
class ShopItem : public ViewBaseLogic {
public:
    ShopItem();

    void UpdateInfo(const Ware& ware, int index);

protected:
    explicit ShopItem(std::string layout) : ViewBaseLogic(std::move(layout)) {}
};

/// The same, standing upright, for a row of goods that scrolls sideways.
class ShopItemCard : public ShopItem {
public:
    ShopItemCard() : ShopItem("shop/ShopItemCard") {}
};

using WareList = TableViewLogic<Ware, ShopItem>;
using WareCardList = TableViewLogic<Ware, ShopItemCard>;

/// The grid in the `<wares>` of "shop/kit".
Ref<WareList> makeWareList(ViewBaseLogic& page);

}  // namespace zorvy
