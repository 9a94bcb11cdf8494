#pragma once

// The player's way through the campaign, and what its stages pay.

#include "protocol/stage.pb.h"
#include "tables/StageIds.h"
#include "tools/sandbox/core/Holdings.h"

namespace zorvy::sandbox {

/// An empty record for a stage that has not been fought.
pb::StageData stageRecord(int stageId);
/// The record to change, made on first use.
pb::StageData& changeStageRecord(int stageId);
/// Pushes a record that has changed.
void sendStageRecord(StageKind kind, int stageId);
/// The highest normal or elite stage cleared.
int lastClearedStage(StageKind kind);

/// The claims of a group of star chests, made on first use.
pb::StageStar& chestClaims(int group);

int sweepsToday();
void countSweeps(int times);

struct StageSpoils {
    int exp = 0;
    int gold = 0;
    Rewards drops;
};

/// Books a victory or a sweep at a normal or elite stage: the attempt, the stars and the daily mission. Gives the spoils
/// and returns them. Checking the attempts, taking the oil and sending the record are left to the caller.
StageSpoils winStage(StageKind kind, int stageId, int stars);

}  // namespace zorvy::sandbox
