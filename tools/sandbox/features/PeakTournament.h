#pragma once

// The cross-server peak tournament, whose stage, round and bracket a journey sets.

namespace zorvy::sandbox {

/// Moves the tournament to a stage and round whose next time point is that many seconds away (none when negative),
/// with the player in that seat of both brackets (none for 0).
void setPeakStage(int stage, int round, int secondsToNext, int seat);

}  // namespace zorvy::sandbox
