#pragma once

namespace zorvy {

/// Registers the crew hall and the crew slots of a ship.
void installCrew();

}  // namespace zorvy
