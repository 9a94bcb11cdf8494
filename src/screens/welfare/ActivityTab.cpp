/*
 * Holds what the welfare tabs share: closing on Activity_ClosePanel, updating after a claim,
 * access to the flags, and scrolling a list to a row.
 */
#include "screens/welfare/ActivityTab.h"

#include "core/events/ActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ActivityData.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

ActivityTab::ActivityTab(std::string layout) : ViewBaseLogic(std::move(layout)) {}

void ActivityTab::initEventListener() {
    registerEventListener<event::Activity_ClosePanel>([this] { closeView(); });
}

void ActivityTab::updateOnClaim(int actID) {
    registerEventListener<event::Activity_Update>([this, actID](const event::Activity_Update& claim) {
        if (claim.id == actID) Update();
    });
}

const pb::DseActivityData& welfareFlags() {
    return ActivityData::get()._dataFlag;
}

void revealRow(TableViewLogicBase& list, int row) {
    TableView& table = list.getTableView();
    const float top = table.getMinOffset().y;
    // A lowest offset of zero or more leaves nothing to scroll.
    if (top >= 0) return;
    const float content = table.getContentSize().height - top;
    // With a height of 300 and a lowest offset of -200, content is 500, and row 4 of 5 gives 500 *
    // (4/5 - 1) = -100. The larger of this and the present offset is used, capped at 0.
    const float wanted = content * (static_cast<float>(row) / static_cast<float>(table.getCellCount()) - 1);
    const Vec2 offset = table.getContentOffset();
    table.setContentOffset({offset.x, std::min(std::max(wanted, offset.y), 0.f)});
}

void showShipKind(int shipId) {
    postEvent(event::MenuOpt_OpenView{.name = MenuView::tank_showOne, .id = shipId});
}

}  // namespace zorvy
