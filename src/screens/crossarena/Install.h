#pragma once

namespace zorvy {

/// Registers the cross-server arena's screens.
void installCrossArena();

}  // namespace zorvy
