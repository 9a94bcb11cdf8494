// The screens of an expedition's run that its model opens as the replies arrive.
#pragma once

namespace pb {
class DseExpeditionBuffData;
}

namespace zorvy::route {

/// The way into the expedition from the main menu.
struct Expedition {};

/// The box after an odd stage.
struct ExpeditionTreasure {};

/// The search for opponents, which ends in `ExpeditionEnemy`.
struct ExpeditionAim {};

/// The choice among the stage's opponents.
struct ExpeditionEnemy {};

/// The choice of a buff after an even stage.
struct ExpeditionBuff {
    const pb::DseExpeditionBuffData* offer = nullptr;  ///< lives only while the screen is being opened
};

/// The line-up. The opponent of `Mode::Fight` is the model's chosen one.
struct ExpeditionFormation {
    enum class Mode { Fight = 1, Adjust = 2 };

    Mode mode = Mode::Adjust;
};

}  // namespace zorvy::route
