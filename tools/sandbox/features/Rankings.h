#pragma once

// The rankings of the cast and the player.

namespace zorvy::sandbox {

/// The player's place in a ranking of the whole server; 0 while unranked.
int playerPlace(int type);
/// The player's own score in a ranking.
int rankingScore(int type);

}  // namespace zorvy::sandbox
