#pragma once

namespace zorvy {

/// Registers the camp war's screens.
void installCampWar();

}  // namespace zorvy
