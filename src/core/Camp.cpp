/*
 * Looks up a camp's name and colour by its number, with isCamp guarding both lookups.
 */
#include "core/Camp.h"

#include <fmt/format.h>

#include "core/Lang.h"

namespace zorvy {

std::string getCampNameById(int id) {
    return isCamp(id) ? getLang(fmt::format("camp_{}", id)) : "";
}

std::optional<Color> getCampColorById(int id) {
    constexpr Color kColors[] = {{0, 90, 255}, {0, 205, 0}, {255, 0, 0}};
    if (!isCamp(id)) return std::nullopt;
    // Numbers start at 1 and the table at 0: HONOR, 2, takes index 1, which is green.
    return kColors[id - CAMP_ID::JUSTICE];
}

std::optional<std::string> getCampColorHexById(int id) {
    const auto color = getCampColorById(id);
    if (!color) return std::nullopt;
    return fmt::format("#{:02X}{:02X}{:02X}", color->r, color->g, color->b);
}

}  // namespace zorvy
