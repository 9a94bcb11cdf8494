#pragma once

namespace zorvy::ActivityAnswers {

/// Fills ActivityLink, through which the player's models ask about the activities.
void install();

}  // namespace zorvy::ActivityAnswers
