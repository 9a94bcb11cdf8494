/*
 * Draws one list row, taking its highlight from the selection shared in `GrabTreasureManager`. A
 * tap only posts an event, so the highlight moves when `UpdateInfo` runs again after the selection
 * has changed.
 */
#include "screens/hunt/GrabMainListItem.h"

#include "core/events/GrabEvents.h"
#include "model/arena/GrabTreasureManager.h"
#include "screens/hunt/HuntParts.h"

namespace zorvy {

GrabMainListItem::GrabMainListItem() : ViewBaseLogic("grabTreasure/GemMan_fragmentnode") {}

void GrabMainListItem::UpdateInfo(const GrabTreasureData::Entry& entry, int) {
    showBareIcon(node("icon_item"), huntedItem(entry.id));
    node("redpoint").setVisible(GrabTreasureManager::CanCompose(entry.id));
    node("icon_select").setVisible(GrabTreasureManager::get()._curSelectID == entry.id);
    onClick("Panel_1", [id = entry.id] { postEvent(event::Grab_ChangeSelectParts_View{id}); });
}

}  // namespace zorvy
