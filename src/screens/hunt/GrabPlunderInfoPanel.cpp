/*
 * Shows one piece in either of two modes: plain information with a close button, or a hunt with
 * cancel and grab buttons. The mode is fixed when the panel is created, and `onOpen` derives the
 * visible buttons and the caption from it.
 */
#include "screens/hunt/GrabPlunderInfoPanel.h"

#include "core/Lang.h"
#include "core/events/GuideEvents.h"
#include "model/arena/GrabTreasureData.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/player/PropertyKey.h"
#include "screens/hunt/GrabPlunderViewLogic.h"
#include "screens/hunt/HuntParts.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

/// Only the first piece of an item has one.
const std::string& descriptionOf(int pieceID) {
    // Any piece id is mapped to the first piece of its item, so all pieces of an item share one
    // text.
    const int first = PropertyKey::GetDefaultID(pieceID) + 1;
    return GrabTreasureManager::judgePieceIsMedalByPID(pieceID) ? MedalpiecesTemplate::findOrBlank(first).desc
                                                                : PartspiecesTemplate::findOrBlank(first).desc;
}

}  // namespace

GrabPlunderInfoPanel::GrabPlunderInfoPanel(int pieceID, Mode mode)
    : ViewBaseLogic("grabTreasure/GemMan_fragment_info", SECOND_LYAER), pieceID_(pieceID), mode_(mode) {}

void GrabPlunderInfoPanel::onOpen() {
    const bool hunting = mode_ == Mode::Hunt;
    node("button_close").setVisible(!hunting);
    node("button_cancel").setVisible(hunting);
    node("button_grab").setVisible(hunting);
    closeOnClick("button_close");
    closeOnClick("button_cancel");
    onClick("button_grab", [this] {
        postEvent(event::Guide_Exit{});
        // The id is copied into the callback, so the hunt does not read a member of the closing
        // panel.
        closeView([pieceID = pieceID_] { GrabPlunderViewLogic::hunt(pieceID); });
    });

    const int held = GrabTreasureData::get().GetPieceNum(pieceID_);
    // The number held appears only in information mode; when hunting, a plain title takes its
    // place.
    text("text_number").setString(hunting ? getLang("碎片信息") : getLang("当前拥有数量:") + std::to_string(held));
    showBareIcon(node("icon_item"), huntedPiece(pieceID_));
    CCX::transformTextWithKVs(text("text_name"), {colouredPieceName(pieceID_)});
    text("text_des").setString(descriptionOf(pieceID_));
}

}  // namespace zorvy
