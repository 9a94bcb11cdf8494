/*
 * Shows one reward in a popup, in a layout of its own when it is a ship or a piece of one. The
 * constructor picks the layout, onOpen fills what both have in common, and showShip and
 * offerPieces add what depends on the kind.
 */
#include "components/items/ItemDetailViewLogic.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/Lookup.h"
#include "model/player/PropertyKey.h"
#include "routes/CampaignRoutes.h"
#include "routes/OpenIfBuilt.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

using enum RewardKind;

// A ship piece is followed to its ship through tankId; kinds other than Tank and TankPiece give
// null. The constructor and showShip both ask here, so the layout and the ship's pictures agree.
const TankDataTemplate* shipOf(const Reward& reward) {
    if (reward.type == TankPiece) return TankDataTemplate::find(TankPieceDataTemplate::findOrBlank(reward.id).tankId);
    return reward.type == Tank ? TankDataTemplate::find(reward.id) : nullptr;
}

void showSources(const Reward& piece) {
    if (piece.type == TankPiece) return openIfBuilt(route::TankPieceSources{piece.id});
    // Captain pieces share one list of places, whatever their id. The button is shown for the two
    // piece kinds alone, so what is not a ship piece here is a captain piece.
    open(route::PopJump{route::PopJump::JUMP_CaptainPiece});
}

}  // namespace

// It opens over pages and over popups alike, so it takes the upper popup layer.
ItemDetailViewLogic::ItemDetailViewLogic(route::ItemDetail detail)
    : ViewBaseLogic(shipOf(detail.reward) ? "common/ShipDetailPopup" : "common/ItemDetailView", THIRD_LYAER),
      detail_(detail) {}

void ItemDetailViewLogic::onOpen() {
    closeOnClick();
    closeOnClick("btn_ok");

    const DropInfo info = BagData::getDropInfo(detail_.reward);
    Comp_ItemIconNode& icon = itemIcon(node("icon"));
    icon.UpdateInfo(info, true);
    icon.setAllowClick(false);
    text("txt_name").setString(info.name);
    text("txt_name").setColor(PropertyKey::getColor(info.quality));
    text("txt_kind").setString(PropertyKey::getDropTypeStr(info.type));
    text("txt_desc").setString(info.desc);

    const std::int64_t owned = BagData::get().getObjCount(info);
    // An item is told even at 0, other kinds from 1 up.
    node("txt_owned").setVisible(owned > 0 || info.type == Item);
    text("txt_owned").setString(getLang("拥有：%s", std::to_string(owned)));
    showShip();
    offerPieces();
}

void ItemDetailViewLogic::showShip() {
    const TankDataTemplate* ship = shipOf(detail_.reward);
    if (!ship) return;
    image("img_sea").setPicture(IconInfo::getTankQualityBgImage(ship->quality, IconInfo::QualityBg::Detail));
    image("img_ship").setPicture(IconInfo::getTankImage(ship->id));
    // A whole ship replaces the general kind that onOpen wrote, so showShip has to run after that
    // text is set. A piece keeps it.
    if (detail_.reward.type == Tank) text("txt_kind").setString(PropertyKey::getTankTypeStr(ship->tankType));
}

void ItemDetailViewLogic::offerPieces() {
    const RewardKind kind = detail_.reward.type;
    node("btn_get").setVisible(detail_.offerPieces && isOneOf(kind, {TankPiece, CaptainPiece}));
    onClick("btn_get", [this] { closeView([piece = detail_.reward] { showSources(piece); }); });
}

}  // namespace zorvy
