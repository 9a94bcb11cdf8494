#pragma once

#include "tables/Table.h"

namespace zorvy {

/// The groups of servers, and the cross-server features that each plays together.
struct GlobalServerDataTemplate : Table<GlobalServerDataTemplate> {
    COLUMN(int, globalid);
    COLUMN(bool, mineral);  ///< the gold island
    COLUMN(bool, rank);
    COLUMN(bool, campbattle);
    COLUMN(bool, recruit);
    COLUMN(bool, guildbattle);
    COLUMN(bool, globalarena);
    COLUMN(bool, globalexpedition);
    COLUMN(bool, tankfire);  ///< the gun salute
    COLUMN(bool, peakarena);
    COLUMN(bool, shipcomment);
};

}  // namespace zorvy
