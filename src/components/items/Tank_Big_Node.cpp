/*
 * Fills a ship card from the ship's table row and keeps the id, so that a tap can ask for the
 * details by event. onOpen shows the constructor's id, and Update may change it afterwards.
 */
#include "components/items/Tank_Big_Node.h"

#include "core/events/MenuEvents.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "tables/ShipTables.h"

namespace zorvy {

Tank_Big_Node::Tank_Big_Node(int tankId) : ViewBaseLogic("common/Tank_Big_Node"), tankId_(tankId) {}

void Tank_Big_Node::onOpen() {
    onClick("Panel_1", [this] {
        // The id is read at the tap, so it follows later updates; with 0 the tap does nothing.
        if (tankId_ != 0) postEvent(event::MenuOpt_OpenView{.name = MenuView::tank_showOne, .id = tankId_});
    });
    Update(tankId_);
}

void Tank_Big_Node::Update(int tankId) {
    const TankDataTemplate* ship = TankDataTemplate::find(tankId);
    // Returns before the id is stored, so a tap still leads to the earlier ship.
    if (!ship) return;
    tankId_ = tankId;
    image("pic_sea").setPicture(IconInfo::getTankQualityBgImage(ship->quality, IconInfo::QualityBg::Detail));
    image("pic_tank").setPicture(IconInfo::getTankImage(tankId));
    image("pic_type").setPicture(IconInfo::getTankTypeImage(ship->tankType));
    text("Text_1").setString(ship->name);
    text("Text_1").setColor(PropertyKey::getColor(ship->quality));
}

}  // namespace zorvy
