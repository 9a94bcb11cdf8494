// The three camps, with their names and colours.
#pragma once

#include <optional>
#include <string>

#include "base/Color.h"

namespace zorvy {

/// As messages and tables number them; 0 is a player without a role.
struct CAMP_ID {
    enum : int { JUSTICE = 1, HONOR = 2, BLOOD = 3 };
};

constexpr bool isCamp(int id) {
    return id >= CAMP_ID::JUSTICE && id <= CAMP_ID::BLOOD;
}

/// Empty for a number that is no camp.
std::string getCampNameById(int id);
std::optional<Color> getCampColorById(int id);
/// The same colour as "#005AFF".
std::optional<std::string> getCampColorHexById(int id);

}  // namespace zorvy
