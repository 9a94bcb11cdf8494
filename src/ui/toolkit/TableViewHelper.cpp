/*
 * Reloads a table and then decides where it should stand, from sizes and offsets read before the
 * reload.
 */
#include "ui/toolkit/TableViewHelper.h"

namespace zorvy::CCX {

void fixTableViewReloadData(TableView& table, Growth growth) {
    const float formerHeight = table.getInnerSize().height;
    const Vec2 offset = table.getContentOffset();
    table.reloadDataInPlace();
    if (table.getInnerSize().height == formerHeight || growth == Growth::AtTail) return;
    // Content that was shorter than the view had no place worth keeping, so it starts from the
    // top.
    if (growth == Growth::AtHead || formerHeight < table.getContentSize().height) {
        table.jumpToTop();
    } else {
        table.setContentOffset(offset);
    }
}

void fixTableViewReloadDataEx(TableView& table, ReloadPolicy policy) {
    const bool atBottom = isTableViewAtButtom(table);
    const bool hold = (policy.holdAtTop && isTableViewAtTop(table)) || (policy.holdAtButtom && !atBottom);
    // Bottom wins over top: forceToTop has no effect on a reader whom holdAtButtom keeps at the
    // end.
    if (policy.forceToButtom || (policy.holdAtButtom && atBottom)) {
        table.reloadData();
        table.jumpToBottom();
    } else if (hold && !policy.forceToTop) {
        fixTableViewReloadData(table, policy.growth);
    } else {
        table.reloadData();
    }
}

bool isTableViewAtTop(const TableView& table) {
    // Offsets grow towards the bottom. With a minimum of -600, anything below -599 counts as the
    // top.
    return table.getContentOffset().y < table.getMinOffset().y + 1;
}

bool isTableViewAtButtom(const TableView& table) {
    return table.getContentOffset().y > table.getMaxOffset().y - 1;
}

}  // namespace zorvy::CCX
