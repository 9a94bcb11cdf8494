#pragma once

// DceBattleStart, which goes by its battle type to a mode. A type without a mode of its own is fought by a fixture.

#include <functional>
#include <string_view>

#include "protocol/battle.pb.h"
#include "tables/BattleTypes.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Fight.h"
#include "tools/sandbox/features/Sides.h"

namespace zorvy::sandbox {

/// Refusals that every type shares.
inline constexpr int kNoSuchTarget = 1;
inline constexpr int kEmptyFleet = 5;

/// In both steps `battle` is the reply, which starts with the request's target and type and the player's side.
struct BattleMode {
    /// Whose team fights (`TeamInfo.formationid`).
    int formation = 0;
    FightRules rules{};
    /// Checks, takes the cost and sets `defplayer`. Returns kDone, or the code of a refusal.
    std::function<int(const pb::DceBattleStart& request, pb::DseBattleStart& battle)> begin{};
    /// Gives what the outcome earns. `star` has been set.
    std::function<void(const pb::DceBattleStart& request, const Fight& fight, pb::DseBattleStart& battle)> settle{};
    /// How many runs the request sweeps; 0, or no function, for a battle that is shown. Each run goes through both
    /// steps as a flawless victory without a fight, until one is refused.
    std::function<int(const pb::DceBattleStart& request)> sweepRuns{};
    /// For a battle that was fought before, which the request replays: whether its attacker won, as the record will
    /// show it again.
    std::function<bool(const pb::DceBattleStart& request)> attackerWon{};
};

/// Takes the place of the mode that the type had.
void setBattleMode(BATTLE_TYPE type, BattleMode mode);

/// Gives them to the player, and adds them to the reply.
void grantSpoils(pb::DseBattleStart& battle, int exp, int gold, const Rewards& drops = {});

/// The request's target as a number; 0 when it is none.
int targetNumber(const pb::DceBattleStart& request);

}  // namespace zorvy::sandbox
