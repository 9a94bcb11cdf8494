// What each name and jump target of the main menu opens, and from which level.
#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "core/events/MenuEvents.h"

namespace zorvy {

using MenuName = std::variant<MenuView, MenuJump>;

struct MenuDestination {
    /// Whether this build has the screen.
    bool (*exists)();
    std::function<void(const event::MenuOpt_OpenView&)> open;
};

struct MenuEntry {
    std::vector<MenuName> names;
    int level;
    MenuDestination destination;
};

/// A name without a row belongs to a feature that this build lacks.
std::vector<MenuEntry> makeMenuTable();

}  // namespace zorvy
