#pragma once

#include "components/shop/Wares.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One thing on sale, with its price, its limit and the button that buys it: the goods cell of every shop page.
class WareCell : public ViewBaseLogic {
public:
    WareCell();

    void UpdateInfo(const Ware& ware, int index);
};

using WareList = TableViewLogic<Ware, WareCell>;

/// The grid in the `<wares>` of "shop/kit".
Ref<WareList> makeWareList(ViewBaseLogic& page);

}  // namespace zorvy
