#pragma once

#include <string>
#include <utility>

#include "components/shop/Wares.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One thing on sale, with its price, its limit and the button that buys it: the goods cell of every shop page.
class WareCell : public ViewBaseLogic {
public:
    WareCell();

    void UpdateInfo(const Ware& ware, int index);

protected:
    explicit WareCell(std::string layout) : ViewBaseLogic(std::move(layout)) {}
};

/// The same, standing upright, for a row of goods that scrolls sideways.
class WareCard : public WareCell {
public:
    WareCard() : WareCell("shop/WareCard") {}
};

using WareList = TableViewLogic<Ware, WareCell>;
using WareCardList = TableViewLogic<Ware, WareCard>;

/// The grid in the `<wares>` of "shop/kit".
Ref<WareList> makeWareList(ViewBaseLogic& page);

}  // namespace zorvy
