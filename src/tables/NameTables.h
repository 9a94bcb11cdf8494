#pragma once

// The parts of the names that the dice roll.

#include <string>

#include "tables/Table.h"

namespace zorvy {

enum class NamePart { First = 1, Second = 2 };
enum class NameSex { Either = 1, Male = 2, Female = 3 };

struct NamePlayerDataTemplate : Table<NamePlayerDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(NamePart, nametype);
    COLUMN(int, wordnumber);  ///< its length as the design counts it, which need not be that of its characters
    COLUMN(NameSex, sex);
};

}  // namespace zorvy
