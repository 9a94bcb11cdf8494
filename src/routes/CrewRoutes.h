// The crew screens that other features open.
#pragma once

#include <string>

namespace zorvy {
class BaseLogic;
class Node;
}  // namespace zorvy

namespace zorvy::route {

/// The crew hall: the owned crews, their pieces, retiring and dismissing.
struct Crew {};

/// The four crew slots of one ship of the battle line, opened into a node of the line-up, which switches it to another
/// ship with `event::TeamTankSelect` and closes it with `event::CrewTankViewClose`.
struct CrewTank {
    std::string tankId{};
    Node* parent = nullptr;
    BaseLogic* parentLogic = nullptr;
};

}  // namespace zorvy::route
