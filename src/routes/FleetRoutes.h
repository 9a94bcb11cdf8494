// The screens that improve a ship or a part. `from` 1 has their arrows step through the battle line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tables/Reward.h"

namespace zorvy::route {

/// The player's own line-up. Does what `event::TeamView_OpenView` does without data.
struct Team {
    bool crews = false;  ///< shows the crew slots of the selected ship in place of its gear
};

/// The places of the ships in the team that a play mode uses.
struct TeamFormation {
    int formationId = 0;
};

/// The list of the owned ships, and of those that can be composed.
struct TankList {
    /// Lists only the ships that can take this position of the battle line, which counts from 0.
    std::optional<int> position{};
};

/// An owned ship.
struct TankDetail {
    int from = 1;
    std::string sid{};
};

/// The figures of a ship kind, which the player need not own.
struct TankShowOne {
    int id = 0;
    bool isBook = false;  ///< opened from the catalogue
};

/// What the players of every game server say of a ship kind.
struct ShipComments {
    int shipid = 0;  ///< the base id of the kind
};

/// The tech centre.
struct Tech {
    enum class Tab { Science, Exploits, Talent, Workshop };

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

/// The parts that fit one slot of a position on the battle line. Both count from 0.
struct PartsChoose {
    int position = 0;
    int slot = 0;
};

struct PartsInfo {
    enum class Tab { Info = 0, Upgrade = 1, Remould = 2 };

    int from = 1;
    Tab tab = Tab::Upgrade;
    std::string partSid{};
};

/// A medal, which the player need not own.
struct MedalDetail {
    int medalid = 0;
    int level = 1;
    int remouldLevel = 0;
};

/// Shows what giving something up, or composing it, brings, and asks whether to go on.
struct PopTankOptConfirm {
    std::string title{};
    std::string question{};
    std::vector<Reward> ret{};
    std::function<void()> cbYes{};
};

}  // namespace zorvy::route
