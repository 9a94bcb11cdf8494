// The screens about the player's own progress.
#pragma once

namespace zorvy::route {

/// The popup that tells of a promotion to the player's current military rank.
struct MilitaryLevelup {};

}  // namespace zorvy::route
