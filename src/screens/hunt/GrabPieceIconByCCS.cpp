/*
 * Shows how many of one piece are held and binds the slot's tap to match. `UpdateInfo` stores the
 * count first, because `isMissing` reads it for both the mask and the tap.
 */
#include "screens/hunt/GrabPieceIconByCCS.h"

#include "core/events/GuideEvents.h"
#include "engine/input/Clickable.h"
#include "model/arena/GrabTreasureData.h"
#include "screens/hunt/GrabPlunderInfoPanel.h"
#include "screens/hunt/GrabPlunderViewLogic.h"
#include "screens/hunt/HuntParts.h"

namespace zorvy {

void GrabPieceIconByCCS::UpdateInfo(int pieceID) {
    count_ = GrabTreasureData::get().GetPieceNum(pieceID);
    showBareIcon(widget_->child("Sprite_icon"), huntedPiece(pieceID));
    widget_->child<Label>("Text_number").setString(std::to_string(count_));
    widget_->child("Panel_mask1").setVisible(isMissing());
    // Whether the piece is missing is fixed at this moment; a changed count alters the tap only
    // after another `UpdateInfo`.
    setOnClick(*widget_, [pieceID, missing = isMissing()] {
        postEvent(event::Guide_Exit{});
        if (missing) return GrabPlunderViewLogic::hunt(pieceID);
        openScreen<GrabPlunderInfoPanel>(pieceID, GrabPlunderInfoPanel::Mode::Information);
    });
}

}  // namespace zorvy
