#pragma once

#include <string>
#include <vector>

namespace zorvy {

/// The art files of the screens that a player opens first, whose large drawings are prepared while the game starts.
std::vector<std::string> commonArt();

/// Starts the game in a new Run whose devices are in place.
void gameStart();

}  // namespace zorvy
