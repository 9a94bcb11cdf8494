// The screens about the player's own progress.
#pragma once

#include <functional>

namespace zorvy::route {

/// The popup that tells of a promotion to the player's current military rank.
struct MilitaryLevelup {};

/// The popup that tells of the player's new level.
struct PersonLevelUp {
    std::function<void()> callback{};  ///< Runs when it has closed; may be empty.
};

/// The invitation to share the game.
struct WeChatShare {};

/// The camp war's own screen for its two help topics.
struct CampWarExplain {
    int topic = 0;
};

}  // namespace zorvy::route
