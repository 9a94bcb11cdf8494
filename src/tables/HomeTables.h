// The design tables of the award centre and the little helper's tips.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// The kinds of award.
struct AwardCenterDataTemplate : Table<AwardCenterDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(std::string, desc);                ///< with "%s" for what the award's parameters tell
    COLUMN(std::vector<std::string>, color);  ///< one per placeholder
};

struct HelpTxtTemplate : Table<HelpTxtTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, text);
    COLUMN(int, type);  ///< 1 for the tab on combat power; any other for the tab on resources
};

}  // namespace zorvy
