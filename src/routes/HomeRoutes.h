// The home screen and its popups.
#pragma once

#include <cstdint>
#include <string>

namespace zorvy::route {

/// The harbour with the main menu. Nothing happens when it is shown already.
struct Home {};

struct Profile {};

struct AwardCenter {};

struct OilSupply {};

struct GoldSupply {};

/// The daily missions and the achievements.
struct Missions {};

/// Another player, and what can be done about that player.
struct PlayerCard {
    std::string uid{};
    std::string name{};
    int head = 0;
    int level = 0;
    std::int64_t power = 0;
    bool otherServer = false;  ///< can be looked at, but not written to or befriended
};

}  // namespace zorvy::route
