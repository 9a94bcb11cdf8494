#pragma once

namespace zorvy {

/// Starts the game in a new Run whose devices are in place.
void gameStart();

}  // namespace zorvy
