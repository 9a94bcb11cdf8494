/*
 * Lets the player spend stars on one of the offered bonuses. The constructor copies the offer,
 * onOpen fills a card for each bonus, choose marks one and confirm checks its price. Bonuses for
 * chosen ships go on to the repair screen, while others are bought at once for the whole own
 * fleet. Closing the view gives the offer up unless the day has turned.
 */
#include "screens/expedition/ExpeditionBuffView.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/ExpeditionEvents.h"
#include "model/modes/ExpeditionData.h"
#include "screens/expedition/ExpeditionRepairViewLogic.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr int kSlots = 3;

// Decides three things: whether the description names a number of ships, whether a tap confirms at
// once, and whether the repair screen opens.
bool goesToChosenShips(int buffId) {
    const ExpeditionBuffType type = ExpeditionData::getBuffTypeById(buffId);
    return type == ExpeditionBuffType::Heal || type == ExpeditionBuffType::Repair;
}

/// What fills the placeholders of its description.
TextPieces figuresOf(int buffId) {
    // The order has to match the placeholders: a heal for 2 ships gives 2 and then the percentage,
    // other kinds the percentage alone. Figures beyond the listed colours keep their default
    // colour.
    TextPieces figures;
    if (goesToChosenShips(buffId)) figures.push_back({std::to_string(ExpeditionData::getCanUseBuffNum(buffId))});
    figures.push_back({bonusPercent(ExpeditionData::getBuffValueById(buffId))});
    const std::vector<std::string> colors = ExpeditionData::getBuffColorById(buffId);
    for (std::size_t i = 0; i < std::min(figures.size(), colors.size()); ++i) figures[i].color = hexToRGB(colors[i]);
    return figures;
}

std::string slotName(int slot) {
    return fmt::format("Panel_Buff_{}", slot + 1);
}

}  // namespace

ExpeditionBuffView::ExpeditionBuffView(const route::ExpeditionBuff& route)
    : ExpeditionStep("anabasis/anabasisBUFFView", SECOND_LYAER) {
    // Without an offer there are no stars and no cards to fill.
    if (!route.offer) return;
    stars_ = route.offer->star();
    for (const pb::ExpeditionBuff& buff : route.offer->bufflist()) {
        // The layout's cards are numbered up to kSlots, so bonuses beyond the third are dropped.
        if (std::ssize(buffIds_) < kSlots) buffIds_.push_back(buff.buffid());
    }
}

void ExpeditionBuffView::initEventListener() {
    registerEventListener<event::Expedition_BuffView_Close>([this] { closeView(); });
    registerEventListener<event::Expedition_BuffView_FlyWords>(
        [this] { ExpeditionData::getFlyDes(ExpeditionData::getBuffTypeById(chosen_.value_or(0))); });
}

void ExpeditionBuffView::onOpen() {
    onClick("Button_Close", [this] { onESCClicked(); });
    onAction("Button_Confirm", [this] { confirm(); });
    text("Text_Star_Num").setString(std::to_string(stars_));
    for (int slot = 0; slot < std::ssize(buffIds_); ++slot) showBuff(slot);
}

void ExpeditionBuffView::onESCClicked() {
    if (!checkSameDay()) return;
    askToConfirm(getLang("您还没有选择属性加成，确认退出吗？"), guard([this] {
                     // Checked a second time because the day may turn while the question is open.
                     if (checkSameDay()) ExpeditionData::get().skipBuff();
                 }));
}

void ExpeditionBuffView::onClose() {
    if (!ExpeditionData::get()._isNewDay) ExpeditionData::get().skipBuff();
    ExpeditionStep::onClose();
}

void ExpeditionBuffView::showBuff(int slot) {
    const int buffId = buffIds_[slot];
    Node& card = node(slotName(slot));
    card.setVisible(true);
    card.child<Sprite>("Image_Icon").setPicture(ExpeditionData::getBuffImgById(buffId));
    card.child<Label>("Text_Name").setString(ExpeditionData::getBuffNameById(buffId));
    CCX::transformTextWithParams(card.child<Label>("Text_Desc"), ExpeditionData::getBuffDescById(buffId),
                                 figuresOf(buffId));

    const int cost = ExpeditionData::getBuffCostById(buffId);
    Label& price = card.child<Label>("Text_Cost");
    price.setString(std::to_string(cost));
    // A price equal to the stars is affordable and stays white, the same limit that confirm
    // applies.
    price.setColor(cost > stars_ ? kTipsRed : palette::white);
    onAction(slotName(slot), [this, slot] { choose(slot); });
}

void ExpeditionBuffView::choose(int slot) {
    chosen_ = buffIds_[slot];
    for (int other = 0; other < kSlots; ++other) {
        node(fmt::format("Sprite_Selected_{}", other + 1)).setVisible(other == slot);
    }
    // These kinds skip the confirm button, since the ships are still to be picked on the next
    // screen.
    if (goesToChosenShips(*chosen_)) confirm();
}

void ExpeditionBuffView::confirm() {
    if (!chosen_) return showTips(getLang("请先选择一项属性加成"));
    if (ExpeditionData::getBuffCostById(*chosen_) > stars_) return showTips(getLang("剩余星星不足"));
    if (goesToChosenShips(*chosen_)) {
        openScreen<ExpeditionRepairViewLogic>(*chosen_);
        return;
    }
    std::vector<std::string> ships;
    for (const pb::ExpeditionFormation& ship : ExpeditionData::get().getOwnFormationList()) ships.push_back(ship.id());
    ExpeditionData::get().buyBuff(*chosen_, ships);
}

}  // namespace zorvy
