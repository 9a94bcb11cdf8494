#pragma once

// The player's progress through the normal and elite stages, and their battles.

#include "protocol/stage.pb.h"
#include "tables/StageIds.h"

namespace zorvy::sandbox {

/// Made on first use. A stage is cleared once it has a star.
pb::StageData& stageRecord(StageKind kind, int stageId);
/// Tells the client of a change to it.
void sendStageRecord(StageKind kind, int stageId);

/// The highest normal stage cleared, or kNoNormalStage.
int lastClearedStage();
int totalStars(StageKind kind);

/// The stars towards a group of chests (`formatStepID`).
int starsInGroup(StageKind kind, int groupId);
/// Which chests of a group have been claimed. Made on first use.
pb::StageStar& chestClaims(int groupId);

}  // namespace zorvy::sandbox
