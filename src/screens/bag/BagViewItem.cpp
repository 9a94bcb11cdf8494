/*
 * Fills one bag row from a stack and turns its two buttons into requests to use it. UpdateInfo
 * stores the stack and the number of uses it allows, and both button handlers work from these
 * stored values. After a successful use the row looks its own item up again and redraws itself.
 */
#include "screens/bag/BagViewItem.h"

#include "core/Lang.h"
#include "core/events/ShopEvents.h"
#include "screens/bag/BagTankBoxViewLogic.h"
#include "screens/bag/RewardCard.h"
#include "tables/ItemTables.h"

namespace zorvy {

BagViewItem::BagViewItem() : ViewBaseLogic("bag/BagLevel2Node") {}

void BagViewItem::initEventListener() {
    registerEventListener<event::Bag_UseSuccess>([this] {
        const std::optional<Prop> left = BagData::get().getPropByIDFromComp(_data.id);
        // A stack that is gone or down to 0 leaves the row as it was.
        if (left && left->count > 0) UpdateInfo(*left);
    });
}

void BagViewItem::onOpen() {
    onClick("btn_use", [this] { useOnce(); });
    onClick("btn_use_more", [this] { useSeveral(); });
}

void BagViewItem::UpdateInfo(const Prop& prop, int) {
    _data = prop;
    _usetimes = BagData::get().getItemUseTimes(prop);
    showRewardCard(*this, BagData::getPropInfo(prop).value_or(DropInfo{}), false);

    const bool usable = ItemTemplate::findOrBlank(prop.id).type != ItemType::Material;
    node("btn_use").setVisible(usable);
    // With a single use left this button would only repeat the other one.
    node("btn_use_more").setVisible(usable && _usetimes > 1);
    node("btn_use_more").child<Label>("txt").setString(getLang("使用%d次", _usetimes));
}

void BagViewItem::useOnce() const {
    // A choice gift sends no request from here, because the player has to pick a reward first.
    if (findChoiceGift(_data.id)) {
        openScreen<BagTankBoxViewLogic>(_data.id, false);
    } else {
        BagData::get().ReqUseProp(_data.id);
    }
}

void BagViewItem::useSeveral() const {
    BagData& bag = BagData::get();
    bag._lastReqUsePropTimes = _usetimes;
    bag._lastReqUsePropType = bag.getItemUseTypeForMsg(_data);
    bag.ReqUseProp(_data.id, bag._lastReqUsePropType);
}

}  // namespace zorvy
