#pragma once

// The player's crews and their pieces. Where they are fitted is kept by the battle line (LineUp.h).

#include "protocol/crew.pb.h"
#include "tools/sandbox/core/OwnedLists.h"

namespace zorvy::sandbox {

List<pb::CrewData>& crews();
/// A new one of that row of CrewDataTemplate.
pb::CrewData& addCrew(int templateId);

/// Seats the strongest free crew that fits each empty slot of a battle-line position, from 0. A crew result code.
int fillCrewSlots(int pos);
/// Takes every crew off a position. A crew result code.
int emptyCrewSlots(int pos);

}  // namespace zorvy::sandbox
