// The design tables of the seven-day events.
#pragma once

#include <string>

#include "tables/Table.h"

namespace zorvy {

/// The titles of the festival seven days.
struct SevenDaysNameTemplate : Table<SevenDaysNameTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
};

}  // namespace zorvy
