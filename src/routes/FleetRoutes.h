// The screens that improve a ship or a part. `from` 1 has their arrows step through the battle line.
#pragma once

#include <string>

namespace zorvy::route {

/// The player's own line-up. Does what `event::TeamView_OpenView` does without data.
struct Team {};

/// The list of the owned ships.
struct TankList {};

/// The figures of a ship kind, which the player need not own.
struct TankShowOne {
    int id = 0;
    bool isBook = false;  ///< opened from the catalogue
};

/// The tech centre.
struct Tech {
    enum class Tab { Science, Exploits, Talent };

    Tab tab = Tab::Science;
};

struct TankUpgrade {
    int from = 1;
    std::string sid{};
};

struct TankRemould {
    int from = 1;
    std::string sid{};
};

struct TankTrain {
    int from = 1;
    std::string sid{};
};

struct TankSkill {
    std::string sid{};
    int from = 1;
    int slot = 1;  ///< The skill selected at first: 1 normal, 2 rage, 3 passive.
};

struct Parts {};

struct PartsInfo {
    enum class Tab { Upgrade = 1, Remould = 2 };

    int from = 1;
    Tab tab = Tab::Upgrade;
    std::string partSid{};
};

}  // namespace zorvy::route
