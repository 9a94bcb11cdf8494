#pragma once

#include "core/BattleExtras.h"
#include "protocol/battle.pb.h"
#include "tables/BattleTypes.h"

namespace zorvy {

/// The start record of a battle: its two sides and its outcome, as the server sent them or a replay supplies them.
struct BattleStart {
    pb::DseBattleStart message{};
    BattleExtras extras{};
};

}  // namespace zorvy
