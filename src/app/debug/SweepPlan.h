#pragma once

// The rules of the testers' two sweep tools. A chapter is an area of normal stages or four elite stages, from 1.

#include <map>
#include <vector>

#include "tables/StageIds.h"

namespace zorvy {

/// The stage ids of each chapter. Stages that cannot be swept are left out.
using Chapters = std::map<int, std::vector<int>>;

Chapters sweepChapters(StageKind kind);
/// The chapter of the highest stage that the player has cleared.
int lastChapter(StageKind kind);

struct SweepPlan {
    std::vector<std::vector<int>> batches;
    int oilCost = 0;
};

/// Every three-star stage with attacks left, from the last chapter down to `firstChapter`.
SweepPlan planSweep(StageKind kind, int firstChapter);

/// One request for all these stages.
void sendSweep(StageKind kind, const std::vector<int>& stageIds);

}  // namespace zorvy
