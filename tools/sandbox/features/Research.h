#pragma once

// The tech centre: sciences, talents and the army-credit track.

#include "tools/sandbox/features/Attributes.h"

namespace zorvy::sandbox {

/// What all three add to every deployed ship.
Bonuses researchBonuses();

}  // namespace zorvy::sandbox
