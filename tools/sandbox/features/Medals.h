#pragma once

// The player's medals and their pieces. Where they are fitted is kept by the battle line (LineUp.h).

#include "protocol/medal.pb.h"
#include "tools/sandbox/core/OwnedLists.h"

namespace zorvy::sandbox {

List<pb::MedalData>& medals();
/// A new one of that row of MedalDataTemplate.
pb::MedalData& addMedal(int templateId);

}  // namespace zorvy::sandbox
