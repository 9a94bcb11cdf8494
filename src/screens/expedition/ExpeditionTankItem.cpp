/*
 * Draws one berth of the line-up from the entry that Update stores: model, type pictures, name and
 * hit-point bar. select and deselect change the look alone and leave entry_ as it is, so a preview
 * can be taken back to the stored hit points.
 */
#include "screens/expedition/ExpeditionTankItem.h"

#include "engine/armature/Armature.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "tables/ShipDesign.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

/// The row of each position, and the size of its ships: the nearer, the larger.
constexpr std::array kRowOfPosition{0, 1, 2, 3, 0, 1, 2, 3, 1, 2};
// Indexed by row, not by position: position 8 lies in row 1 and gets .85.
constexpr std::array kRowScale{.7f, .85f, 1.f, 1.1f};
constexpr float kPreviewTime = 1;

}  // namespace

ExpeditionTankItem::ExpeditionTankItem() : ViewBaseLogic("anabasis/anabasisShip") {}

void ExpeditionTankItem::onOpen() {
    bar_ = PropgressBarForHP(node("HPBAR_Green"));
}

void ExpeditionTankItem::Update(const pb::ExpeditionFormation& entry, bool isEnemy) {
    entry_ = entry;
    showShip(isEnemy);
    showWrecked(!isEnemy && entry_.curhp() <= 0);
    // Has to follow showWrecked, which has just made the red bar visible for an opponent.
    if (isEnemy) node("HPBAR_Red").setVisible(false);
    node("Sprite_Selected").setVisible(false);
    bar_.setPercent(hpShare());
}

void ExpeditionTankItem::showShip(bool isEnemy) {
    const std::optional<ShipDesign> design = findShipDesign(entry_.tankid());
    getTouchPanel().setVisible(design.has_value());
    Node& berth = node("Node_1");
    // The old model goes before the check for a ship, or an emptied berth would keep it.
    berth.removeAllChildren();
    if (!design) return;

    berth.add<Armature>(fmt::format("ship/{}", design->modelId)).setScaleX(isEnemy ? -1 : 1);
    image("pic_type").setPicture(IconInfo::getTankTypeImage(design->tankType));
    image("pic_atk_type").setPicture(IconInfo::getTankAtkTypeImage(design->atkType));
    CCX::transformAsNameText(text("Text_2"), design->name, PropertyKey::getColor(design->quality), design->quality,
                             design->transformLevel);
}

void ExpeditionTankItem::updatePos(int position) {
    // at() throws for a position outside the table.
    node("Panel_tank").setScale(kRowScale[kRowOfPosition.at(position)]);
}

void ExpeditionTankItem::showWrecked(bool wrecked) {
    node("sunhui").setVisible(wrecked);
    node("HPBAR_Red").setVisible(!wrecked);
    node("Panel_tank").setGrey(wrecked);
}

float ExpeditionTankItem::hpShare() const {
    // 300 of 1200 hit points give .25. The cast avoids an integer division, and a maximum of 0
    // gives 0 instead of dividing by it.
    return entry_.maxhp() > 0 ? std::clamp(static_cast<float>(entry_.curhp()) / entry_.maxhp(), 0.f, 1.f) : 0;
}

void ExpeditionTankItem::select(float gainedShare) {
    showWrecked(false);
    node("Sprite_Selected").setVisible(true);
    // From .25 a gain of .5 grows the bar to .75; from .75 it stops at 1.
    bar_.setPercentage(hpShare(), std::min(hpShare() + gainedShare, 1.f), {}, kPreviewTime);
}

void ExpeditionTankItem::deselect() {
    showWrecked(entry_.curhp() <= 0);
    node("Sprite_Selected").setVisible(false);
    // Starts from the bar's present scale, so a preview that is still growing turns back from
    // where it is.
    bar_.setPercentage(node("HPBAR_Green").getScaleX(), hpShare(), {}, kPreviewTime);
}

}  // namespace zorvy
