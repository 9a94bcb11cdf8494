// Look-ups that span the tables of the player's ships and of computer-controlled ones.
#pragma once

#include <optional>
#include <string>

#include "base/Geometry.h"
#include "tables/ShipKinds.h"

namespace zorvy {

/// What is shown of any ship in a battle record or a team.
struct ShipDesign {
    int id = 0;
    std::string name{};
    ShipType tankType = ShipType::None;
    AttackType atkType = AttackType::None;
    int quality = Quality::White;
    Nation country = Nation::None;
    int modelId = 0;
    int transformLevel = 0;  ///< 0 for a computer-controlled ship
};

/// The row of `TankDataTemplate`, or else of `NpcDataTemplate`.
std::optional<ShipDesign> findShipDesign(int templateId);

/// The name of a computer-controlled ship, or "-" when there is no such ship.
std::string npcName(int npcId);

struct SprayPlacement {
    Vec2 position{};
    float scaleX = 1;  ///< negative mirrors the spray
    float scaleY = 1;
    float rotation = 0;
};

/// The places on a battle model.
struct ModelPoints {
    SprayPlacement bowSpray{};
    SprayPlacement wakeOnRight{};  ///< also of a model shown outside a battle
    SprayPlacement wakeOnLeft{};
    std::optional<Vec2> muzzle{};    ///< absent: the model's own
    std::optional<Vec2> shellHit{};  ///< likewise
    Vec2 torpedoHit{};
};

/// From the model's row of `TankDataTemplate`, or else of `SpecialshipTemplate`.
std::optional<ModelPoints> findModelPoints(int modelId);

}  // namespace zorvy
