#pragma once

#include "protocol/global_arena.pb.h"

namespace zorvy::sandbox {

/// The arena record as the client reads it: the cool-down in seconds left, and whether it blocks challenges.
void describeCooldown(pb::DseGlobalArenaData& record);

}  // namespace zorvy::sandbox
