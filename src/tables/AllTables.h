// The list of every design table, for loading them all at start-up and for checking them.
#pragma once

#include <vector>

#include "tables/LoadedTable.h"

namespace zorvy {

struct TableEntry {
    RowType type;
    const LoadedTable& (*load)();  ///< reads the table, unless the current run has it already
};

/// Every table, in load order: by descending name, whatever the letter case.
std::vector<TableEntry> allTables();

}  // namespace zorvy
