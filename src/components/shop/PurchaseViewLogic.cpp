/*
 * Shows one ware and the count to buy. `onOpen` fills the popup and wires the buttons, and each
 * change of the count goes through `setCount`, which limits it and rewrites count and price
 * together.
 */
#include "components/shop/PurchaseViewLogic.h"

#include <algorithm>

#include "components/items/Comp_ItemIconNode.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"

namespace zorvy {
namespace {

constexpr int kLongStep = 10;

}  // namespace

PurchaseViewLogic::PurchaseViewLogic(Ware ware)
    : ViewBaseLogic("shop/PurchaseView", SECOND_LYAER), ware_(std::move(ware)) {}

void PurchaseViewLogic::onOpen() {
    closeOnClick();
    const DropInfo info = BagData::getDropInfo(ware_.reward);
    itemIcon(node("icon")).UpdateInfo(ware_.reward);
    text("txt_name").setString(ware_.name);
    text("txt_name").setColor(PropertyKey::getColor(info.quality));
    text("txt_desc").setString(info.desc);
    image("img_price").setPicture(IconInfo::getShopCostIcon(ware_.currency));

    node("panel_count").setVisible(ware_.inBatches);
    onClick("minusmore", [this] { setCount(count_ - kLongStep); });
    onClick("minusone", [this] { setCount(count_ - 1); });
    onClick("addone", [this] { setCount(count_ + 1); });
    // From 1 the long step goes to 10 and not 11, so the counts run 1, 10, 20.
    onClick("addmore", [this] { setCount(count_ == 1 ? kLongStep : count_ + kLongStep); });
    onClick("btn_sure", [this] {
        buy(ware_, count_);
        closeView();
    });
    setCount(1);
}

void PurchaseViewLogic::setCount(int count) {
    // With 17 affordable, 20 becomes 17, and 1 less 10 becomes 1. The lower bound is applied last,
    // so the count is 1 even when nothing is affordable.
    count_ = std::max(1, std::min(count, mostAffordable(ware_)));
    text("txt_count").setString(std::to_string(count_));
    // The price is widened before the multiplication, which could overflow an `int`.
    text("txt_price").setString(std::to_string(std::int64_t{ware_.price} * count_));
}

}  // namespace zorvy
