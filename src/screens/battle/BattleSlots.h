// The places of a battle line.
#pragma once

#include <string>

#include "protocol/battle_record.pb.h"

namespace zorvy {

/// A side's slots on the field; its reserves follow them in its list.
inline constexpr int kFieldSlots = 8;
inline constexpr int kReserveSlots = 2;

/// Whether an entry of a side's list holds a ship.
inline bool holdsShip(const pb::BattleTank& entry) {
    return entry.id() != "0" && entry.tankid() != 0;
}

}  // namespace zorvy
