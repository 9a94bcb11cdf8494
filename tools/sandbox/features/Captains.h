#pragma once

// The player's commanders and their pieces. Where they are fitted is kept by the battle line (LineUp.h).

#include "protocol/captain.pb.h"
#include "tools/sandbox/core/OwnedLists.h"

namespace zorvy::sandbox {

List<pb::CaptainData>& captains();
/// A new one of that row of CaptainDataTemplate.
pb::CaptainData& addCaptain(int templateId);

}  // namespace zorvy::sandbox
