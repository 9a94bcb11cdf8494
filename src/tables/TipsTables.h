// The advice that the progress screens of the start show.
#pragma once

#include <string>

#include "tables/Table.h"

namespace zorvy {

/// Keyed from 1 without gaps. The last row is a warning that is never drawn by chance.
struct TipsTemplate : Table<TipsTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, content);
};

}  // namespace zorvy
