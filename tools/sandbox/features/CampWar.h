#pragma once

// The camp war, for the rankings.

namespace zorvy::sandbox {

/// The player's merit in today's war of that kind.
int campWarScore(bool global);
/// The cross-server level group of a player's level; 0 for a level that no group covers.
int campWarGroupOf(int level);
/// The player's place in today's war of that kind; 0 without merit.
int campWarPlace(bool global);

}  // namespace zorvy::sandbox
