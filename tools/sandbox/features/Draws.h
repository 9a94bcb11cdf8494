#pragma once

// The limited draws: their states, draws and the player's scores in their rankings.

#include <optional>

namespace zorvy::sandbox {

/// The player's score in a draw's ranking, or nothing for a ranking that is no draw's.
std::optional<int> drawScore(int rankType);

}  // namespace zorvy::sandbox
