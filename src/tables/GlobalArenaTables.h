// The design tables of the cross-server arena.
#pragma once

#include "tables/Table.h"

namespace zorvy {

/// The level bands in which players compete.
struct GlobalArenaLevelDataTemplate : Table<GlobalArenaLevelDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, serverid);
    COLUMN(int, startLevel);
    COLUMN(int, endLevel);     ///< 200 or more is an open end
    COLUMN(int, battlefield);  ///< the band's element, from 1, in the four-valued columns of the other tables
    COLUMN(int, delay);
};

}  // namespace zorvy
