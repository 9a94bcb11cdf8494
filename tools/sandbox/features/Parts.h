#pragma once

// The player's parts and their pieces. Where they are fitted is kept by the battle line (LineUp.h).

#include "protocol/parts.pb.h"
#include "tools/sandbox/core/OwnedLists.h"

namespace zorvy::sandbox {

List<pb::PartsData>& parts();
/// A new one of that row of PartsTemplate.
pb::PartsData& addPart(int templateId);

}  // namespace zorvy::sandbox
