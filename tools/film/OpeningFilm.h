#pragma once

#include <map>
#include <vector>

#include "engine/scene/Node.h"
#include "screens/battle/EffectLayout.h"
#include "screens/battle/ShipMotion.h"
#include "screens/battle/ShipSpray.h"
#include "tables/NpcTables.h"

namespace zorvy {

class Armature;

/// The opening film: the sea of the tutorial's first battle with both fleets on it, the game's name and the two
/// fleets' names over it, and the first round of that battle's record played out shot by shot. It runs on the
/// Director's clock from the moment it is made.
class OpeningFilm {
public:
    /// How long the scene runs before the film's first picture, for the sea's marks and the wakes to build up.
    static constexpr float kSettleSeconds = .6f;
    /// The film's length from its first picture.
    static constexpr float kSeconds = 4;

    explicit OpeningFilm(Node& scene);

private:
    struct Ship {
        const FirstBattleShipDataTemplate* row = nullptr;
        Ref<Node> holder;
        Ref<Armature> armature;
        Ref<ShipMotion> motion;
        Ref<EffectLayout> muzzle;
        ShipSpray spray;
        int hp = 0;
    };

    void buildSea(Node& scene);
    void buildShip(const FirstBattleShipDataTemplate& row);
    void buildTitle(Node& scene);
    void scheduleRound();
    void fire(const FirstBattleRoundDataTemplate& action);
    void strike(Ship& target, StrikeResult result, int hpAfter);
    /// A point of a ship's holder in the space of the sea's layout, where shells fly.
    Vec2 onSea(const Ship& ship, std::string_view bone) const;

    Ref<Node> sea_;
    std::map<int, Ship> ships_;
};

}  // namespace zorvy
