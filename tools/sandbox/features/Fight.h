#pragma once

// The seeded fight between two sides, which gives the record that the client plays back.

#include <cstdint>

#include "protocol/battle_record.pb.h"

namespace zorvy::sandbox {

/// The places of a side that are on the field: a front row and a back row of four. Those after them are reserves.
inline constexpr int kFieldPlaces = 8;
inline constexpr int kMostStars = 3;

struct FightRules {
    /// The attacker loses when both sides are still afloat after these.
    int rounds = 30;
    /// Otherwise the faster side strikes first, and the defender on a tie.
    bool attackerFirst = false;
};

struct Fight {
    pb::BattleInfo info{};
    /// The sides as they were given, with the hit points that are left.
    pb::BattlePlayer attacker{};
    pb::BattlePlayer defender{};
    bool won = false;
    /// 0 for a defeat; else the fewer ships lost, the more.
    int star = 0;
    /// Of the attacker.
    int shipsLost = 0;
    std::int64_t damageDealt = 0;
};

/// Ships may start damaged; one without hit points stays out. The ships' ids must differ across both sides.
Fight fight(const pb::BattlePlayer& attacker, const pb::BattlePlayer& defender, FightRules rules = {});

/// A fight that was fought before, fought again to end as it ended: while it goes the other way, the side that lost is
/// weakened, in place, so that the sides sent agree with the record.
Fight refight(pb::BattlePlayer& attacker, pb::BattlePlayer& defender, bool attackerWon, FightRules rules = {});

/// A place that holds a ship with hit points.
bool isAfloat(const pb::BattleTank& ship);

}  // namespace zorvy::sandbox
