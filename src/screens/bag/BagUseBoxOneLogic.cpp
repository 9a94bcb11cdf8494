/*
 * Runs one dialog in three modes. Each public constructor turns its input into a DropInfo and a
 * mode for the private one; onOpen draws the reward through UpdateProp and then sets texts and
 * buttons for the mode. A box result can be repeated through openAgain, which closes the dialog
 * first. The barrel dialog stays open between uses: useBarrels sends the request, and the bag's
 * events call countBarrels, which redraws the rest or closes.
 */
#include "screens/bag/BagUseBoxOneLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/ShopEvents.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "screens/bag/RewardCard.h"
#include "tables/ItemTables.h"

namespace zorvy {
namespace {

constexpr int kBarrelsAtOnce = 10;
constexpr int kVipLevelForTenBarrels = 4;

DropInfo describeBarrels(int count) {
    return BagData::getDropInfo({RewardKind::Item, PropertyKey::ITEM_MinOil, count});
}

}  // namespace

BagUseBoxOneLogic::BagUseBoxOneLogic(Mode mode, DropInfo info, int boxId)
    : ViewBaseLogic("bag/openBoxonceLayer", SECOND_LYAER), _mode(mode), _data(std::move(info)), boxId_(boxId) {}

BagUseBoxOneLogic::BagUseBoxOneLogic(const route::BagUseBoxOne& result)
    : BagUseBoxOneLogic(Mode::BoxOpened, BagData::getDropInfo(result.reward), result.itemId) {
    _cbAgain = result.cbAgain;
    // Set only for a result that brings no callback of its own for another go.
    ignoreBgTouch = !_cbAgain;
}

BagUseBoxOneLogic::BagUseBoxOneLogic(const route::BagUseOilBarrel& barrels)
    : BagUseBoxOneLogic(Mode::OilBarrels, describeBarrels(barrels.count)) {}

BagUseBoxOneLogic::BagUseBoxOneLogic(const route::BagItemInfo& card)
    : BagUseBoxOneLogic(DropInfo{{}, card.icon, card.iconSmall, card.name, card.desc, card.quality}) {}

BagUseBoxOneLogic::BagUseBoxOneLogic(DropInfo info) : BagUseBoxOneLogic(Mode::Information, std::move(info)) {}

void BagUseBoxOneLogic::initEventListener() {
    // The other modes show a fixed reward, which a change in the bag must not replace.
    if (_mode != Mode::OilBarrels) return;
    // The new bag may come before the reply or after it.
    registerEventListener<event::Bag_UseSuccess>([this] { countBarrels(); });
    registerEventListener<event::BagListRefresh>([this] { countBarrels(); });
}

void BagUseBoxOneLogic::onOpen() {
    UpdateProp();
    switch (_mode) {
        case Mode::BoxOpened: return showBoxResult();
        case Mode::OilBarrels: return showOilBarrels();
        case Mode::Information: return showInformation();
    }
}

void BagUseBoxOneLogic::showBoxResult() {
    const int gold = ItemTemplate::findOrBlank(boxId_).gamblegold;
    text("Text_title_new").setString(getLang("txt_gong_xi_huo_de"));
    text("Text_1").setString(getLang("同时获得%d金币", gold));
    // A box that gives no gold hides the line instead of showing a 0.
    text("Text_1").setVisible(gold != 0);
    setButtonName("btn_again", _cbAgain ? "再探一次" : "txt_open_once_again");
    onClick("btn_again", [this] { openAgain(); });
    closeOnClick("btn_sure");
}

void BagUseBoxOneLogic::showOilBarrels() {
    text("Text_title_new").setString(getLang("txt_yuan_you_bu_ji"));
    text("Text_1").setString(getLang("使用原油桶可以增加原油"));
    setButtonName("btn_again", "使用10次");
    setButtonName("btn_sure", "使用1次");
    onClick("btn_again", [this] { useBarrels(true); });
    onClick("btn_sure", [this] { useBarrels(false); });
}

void BagUseBoxOneLogic::showInformation() {
    text("Text_title_new").setString(_data.name);
    text("Text_1").setVisible(false);
    node("btn_again").setVisible(false);
    closeOnClick("btn_sure");
}

void BagUseBoxOneLogic::UpdateProp() {
    // Asked without the count, so that no amount of diamonds sparkles here.
    showRewardCard(*this, _data, PropertyKey::isShowFxDrop({_data.type, _data.id}));
    // Nine barrels disable the button for ten, ten enable it. This runs again after each count, so
    // the button follows the stock.
    if (_mode == Mode::OilBarrels) button("btn_again").setEnabled(_data.count >= kBarrelsAtOnce);
}

void BagUseBoxOneLogic::openAgain() {
    // The callback goes first; the item remembered by BagData serves only results without one, and
    // if there is none, nothing happens.
    if (_cbAgain) return closeView(_cbAgain);
    const int itemId = BagData::get()._lastReqUsePropID;
    if (itemId > 0) closeView([itemId] { BagData::get().ReqUseProp(itemId); });
}

void BagUseBoxOneLogic::useBarrels(bool ten) const {
    if (_data.count <= 0) return showTips(getLang("数量不足"));
    // Only the use of ten needs the VIP level; single barrels are open to all levels. That ten are
    // in stock is not tested here but by the button's state.
    if (ten && PlayerData::get().viplevel < kVipLevelForTenBarrels) return showTips(getLang("达到VIP4可使用原油10次"));
    BagData::get().ReqUseProp(_data.id, ten ? BagData::UseMode::Ten : BagData::UseMode::Once);
}

void BagUseBoxOneLogic::countBarrels() {
    // Reads the stock afresh instead of subtracting, so it does no harm that both events may call
    // this for one use. Of 12 barrels, a use of ten leaves 2 on show; at 0 the dialog closes.
    const int count = BagData::get().getPropCountByID(PropertyKey::ITEM_MinOil);
    if (count <= 0) return closeView();
    _data = describeBarrels(count);
    UpdateProp();
}

}  // namespace zorvy
