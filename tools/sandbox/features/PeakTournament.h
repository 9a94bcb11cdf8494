#pragma once

// The cross-server peak tournament, whose stage, round and bracket a journey sets.

#include "protocol/replay.pb.h"

namespace zorvy::sandbox {

/// Replays a fight of the tournament, whose ids start with "peak-"; the cross-server arena hears the request.
void replayPeakBattle(const pb::DceGlobalBattleReply& request, pb::DseGlobalBattleReply& reply);

/// Moves the tournament to a stage and round whose next time point is that many seconds away (none when negative),
/// with the player in that seat of both brackets (none for 0).
void setPeakStage(int stage, int round, int secondsToNext, int seat);

}  // namespace zorvy::sandbox
