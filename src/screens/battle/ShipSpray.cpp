#include "screens/battle/ShipSpray.h"

#include "engine/action/Actions.h"
#include "tables/ShipDesign.h"

namespace zorvy {

namespace {

constexpr int kOpacity = 150;

void place(Node& spray, const SprayPlacement& placement) {
    spray.setPosition(placement.position);
    spray.setScaleX(placement.scaleX);
    spray.setScaleY(placement.scaleY);
    spray.setRotation(placement.rotation);
    spray.setOpacity(kOpacity);
}

}  // namespace

// The design has two placements for the wake: one for a ship on the left side of a battle, and one for the ships on
// the right, which their slot mirrors, and for a model shown outside a battle.
ShipSpray::ShipSpray(Node& ship, int modelId, bool onLeft)
    : bowWave_(ship.child("spray_move")), wake_(ship.child("spray_trail")) {
    const ModelPoints points = findModelPoints(modelId).value_or(ModelPoints{});
    place(*bowWave_, points.bowSpray);
    place(*wake_, onLeft ? points.wakeOnLeft : points.wakeOnRight);
    show(false);
}

void ShipSpray::show(bool sailing) {
    bowWave_->setVisible(sailing);
    wake_->setVisible(!sailing);
}

void ShipSpray::fadeToRest() {
    wake_->setVisible(true);
    wake_->setOpacity(0);
    wake_->runAction(act::fadeTo(1, kOpacity));
    bowWave_->runAction(act::sequence(act::fadeOut(.8f), act::hide(), act::fadeTo(0, kOpacity)));
}

void ShipSpray::hide() {
    bowWave_->setVisible(false);
    wake_->setVisible(false);
}

}  // namespace zorvy
