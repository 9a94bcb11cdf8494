#pragma once

// Reloading a table view without losing the reader's place.

#include "engine/widgets/TableView.h"

namespace zorvy::CCX {

/// Where a list gains its new entries.
enum class Growth {
    /// The offset stays, counted from the bottom of the content: an entry more at the head keeps the same cells in
    /// view, one more at the tail shows the cells further on.
    Unknown,
    AtHead,  ///< The list goes to its newest entries, at the top.
    AtTail,  ///< The same cells stay in view.
};

/// The offset never leaves the content, however much that shrank.
void fixTableViewReloadData(TableView& table, Growth growth = Growth::Unknown);

struct ReloadPolicy {
    Growth growth = Growth::Unknown;
    bool holdAtTop = false;
    /// A reader at the bottom follows new entries, and one who has scrolled up keeps the place.
    bool holdAtButtom = false;
    bool forceToTop = false;
    bool forceToButtom = false;
};
void fixTableViewReloadDataEx(TableView& table, ReloadPolicy policy);

bool isTableViewAtTop(const TableView& table);
bool isTableViewAtButtom(const TableView& table);

}  // namespace zorvy::CCX
