// The popups of the peak tournament that its model opens.
#pragma once

#include <string>

namespace zorvy::route {

/// Asks whether to back one of the peak tournament's final four, for gold.
struct PeakSupport {
    std::string uid{};
};

/// The finished battles of the pairing whose list the model holds.
struct PeakPairingBattles {};

}  // namespace zorvy::route
