#pragma once

namespace zorvy {

/// Registers the challenge list and the arena.
void installArena();

}  // namespace zorvy
