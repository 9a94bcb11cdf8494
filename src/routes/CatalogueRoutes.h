// The catalogue of ship kinds, commanders and medals.
#pragma once

namespace zorvy::route {

/// Opens on its ships (1), medals (2) or commanders (3). One opened this way is the only one at a time.
struct Catalogue {
    int openType = 1;
    /// Leaves the special ships and commanders out.
    bool isLink = false;
    /// The commander screen's way in: on the commanders, with what the catalogue knows already, and without the
    /// one-at-a-time rule.
    bool fromCaptains = false;
};

/// The history of a ship kind.
struct TankHistory {
    int shipId = 0;
};

}  // namespace zorvy::route
