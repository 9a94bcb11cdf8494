#pragma once

namespace zorvy {

/// Registers the line-up, the ship list and the screens that improve a ship.
void installFleet();

}  // namespace zorvy
