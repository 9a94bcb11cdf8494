#pragma once

// What the player's military rank, guild and talents add to rewards.

#include "tables/PlayerTables.h"

namespace zorvy::sandbox {

/// The sum of the rank's rights of that kind, in the right's own unit.
int rankRight(MilitaryRight kind);

/// Factors on what a stage pays; 1 without any bonus.
struct StageRates {
    double exp = 1;
    double gold = 1;
};

StageRates normalStageRates();
StageRates eliteStageRates();

/// The factor on what a gold supply pays.
double goldSupplyRate();

}  // namespace zorvy::sandbox
