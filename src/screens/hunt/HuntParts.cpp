/*
 * Turns ids of items and pieces into the rewards, coloured names and icons that the hunt's screens
 * show. Whether an id means a part or a medal is settled by GrabTreasureManager, and the kind
 * chosen here decides which table and icon follow. Nothing is cached: tokens, packs and gifts are
 * read anew at each call.
 */
#include "screens/hunt/HuntParts.h"

#include <fmt/format.h>

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/social/FriendManage.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"

namespace zorvy {

TokenSources TokenSources::now() {
    const BagData& bag = BagData::get();
    // The values follow the order of the struct's fields: packs, largePacks, giftsDrawn.
    return {bag.getPropCountByID(kPack), bag.getPropCountByID(kLargePack), FriendManage::get()._drawNum};
}

bool isMedal(int itemID) {
    // Takes the id of a whole item; a piece's id goes through judgePieceIsMedalByPID in
    // huntedPiece instead.
    return GrabTreasureManager::getRequestType(itemID) == GrabTreasureManager::kMedal;
}

Reward huntedItem(int itemID, int count) {
    return {isMedal(itemID) ? RewardKind::Medal : RewardKind::Part, itemID, count};
}

Reward huntedPiece(int pieceID) {
    return {GrabTreasureManager::judgePieceIsMedalByPID(pieceID) ? RewardKind::MedalPiece : RewardKind::PartPiece,
            pieceID, 1};
}

TextPiece colouredName(const Reward& reward) {
    const DropInfo info = BagData::getDropInfo(reward);
    return {info.name, PropertyKey::getColor(info.quality)};
}

TextPiece colouredPieceName(int pieceID) {
    const Reward piece = huntedPiece(pieceID);
    const std::string& name = piece.type == RewardKind::MedalPiece ? MedalpiecesTemplate::findOrBlank(pieceID).name
                                                                   : PartspiecesTemplate::findOrBlank(pieceID).name;
    // The name comes from the piece's own table, and only the colour from the drop info.
    return {name, colouredName(piece).color};
}

void showBareIcon(Node& slot, const Reward& reward) {
    Comp_ItemIconNode& icon = itemIcon(slot);
    icon.setAllowClick(false);
    icon.UpdateInfo(reward, true);
    icon.setAroundEffect(false);
}

std::string tokensText() {
    return fmt::format("{}/{}", PlayerData::get().rob, FriendManage::_max_rob_num);
}

TextPiece timesText(std::size_t count) {
    return {std::to_string(count) + getLang("次")};
}

}  // namespace zorvy
