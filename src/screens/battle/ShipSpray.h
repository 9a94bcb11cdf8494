#pragma once

#include "engine/scene/Node.h"

namespace zorvy {

/// The water round a ship: a bow wave while it sails, and a still wake at rest.
class ShipSpray {
public:
    ShipSpray() = default;
    /// Places the nodes "spray_move" and "spray_trail" of a ship that heads right, as the model's design says for a
    /// ship on the left side of a battle, or else for one on the right or outside a battle.
    ShipSpray(Node& ship, int modelId, bool onLeft);

    void show(bool sailing);
    /// From the bow wave to the wake.
    void fadeToRest();
    void hide();

private:
    Ref<Node> bowWave_;
    Ref<Node> wake_;
};

}  // namespace zorvy
