/*
 * Asks the player to confirm a hunt for all missing pieces of one item and to choose what it may
 * use. The layer sends no request itself: `confirm` turns the two check boxes into a
 * `PartOneKeyGet` event, and posts it through the close callback once some source of tokens is
 * available.
 */
#include "screens/hunt/GrabAutoOneKeyLayer.h"

#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/GrabEvents.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/social/FriendManage.h"
#include "screens/hunt/HuntParts.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {

GrabAutoOneKeyLayer::GrabAutoOneKeyLayer(int partID)
    : ViewBaseLogic("grabTreasure/GemMan_autoLayer", SECOND_LYAER), partID_(partID) {}

void GrabAutoOneKeyLayer::onOpen() {
    // The question names the item in the paler shades of the quality colours.
    const DropInfo item = BagData::getDropInfo(huntedItem(partID_));
    CCX::transformTextWithKVs(text("Text_1"),
                              BroadcastManager::formateContent(getLang("是否寻宝%s的所有碎片？"),
                                                               {PropertyKey::getHexColor(item.quality)}, {item.name}));
    showOwnedPacks();
    closeOnClick("Button_close");
    closeOnClick("Button_cancel");
    onClick("Button_sure", [this] { confirm(); });
}

void GrabAutoOneKeyLayer::showOwnedPacks() {
    const TokenSources held = TokenSources::now();
    std::string line = getLang("拥有：");
    if (held.packs > 0) line += getLang("挑战令礼包*") + std::to_string(held.packs);
    // The comma is added only when both kinds are held: 3 packs and 0 large ones give one entry
    // without a trailing comma.
    if (held.packs > 0 && held.largePacks > 0) line += getLang("，");
    if (held.largePacks > 0) line += getLang("挑战令大礼包*") + std::to_string(held.largePacks);
    text("Text_own").setString(line);
    node("Text_own").setVisible(held.hasPacks());
}

void GrabAutoOneKeyLayer::confirm() {
    const event::PartOneKeyGet choice{.type = GrabTreasureManager::getRequestType(partID_),
                                      .partID = partID_,
                                      .isauto = button("CheckBox_1").isSelected(),
                                      .isusefriend = button("CheckBox_2").isSelected()};
    // With `isauto` ticked, held packs count as a source, and so does the friend option by itself.
    // Without it packs are ignored, and friends count only if a gift may be waiting. So with `rob`
    // at 0, packs in the bag and both boxes clear, the player gets the tip and the layer stays
    // open.
    const bool hasOtherSource = choice.isauto ? TokenSources::now().hasPacks() || choice.isusefriend
                                              : choice.isusefriend && FriendManage::get().mayHaveGiftToDraw();
    if (PlayerData::get().rob <= 0 && !hasOtherSource) return showTips(getLang("挑战令不足"));
    // The choice is captured by value, as the callback must not rely on the layer that is closing.
    closeView([choice] { postEvent(choice); });
}

}  // namespace zorvy
