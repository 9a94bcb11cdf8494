#pragma once

// The player's record: level, VIP level and what regenerates.

#include <cstdint>

#include "protocol/player.pb.h"
#include "tools/sandbox/core/SavedState.h"

namespace zorvy {
struct LevelDataTemplate;
struct VipTemplate;
}  // namespace zorvy

namespace zorvy::sandbox {

inline constexpr int kVeteranLevel = 80;

inline pb::DseUserData& player() {
    return saved<pb::DseUserData>();
}

std::string playerUid();
const LevelDataTemplate& levelRow();
const VipTemplate& vipRow();

/// Raises the level as far as the experience reaches, with the oil that each level pays.
void gainExperience(std::int64_t points);

struct Regenerated {
    int amount = 0;
    /// When the next unit began to regenerate.
    int since = 0;
};

/// What a stock that gains one unit every `interval` seconds, up to `cap`, has become by now.
Regenerated regenerate(Regenerated stock, int interval, int cap);

}  // namespace zorvy::sandbox
