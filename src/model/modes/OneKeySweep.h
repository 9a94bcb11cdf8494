#pragma once

#include <vector>

#include "base/Run.h"
#include "tables/StageIds.h"

namespace pb {
class DseBattleStartBySweep;
}

namespace zorvy {

/// Sweeps all of today's attempts at several stages in one request.
class OneKeySweep : public Service<OneKeySweep> {
public:
    struct Stage {
        StageKind type = StageKind::Normal;
        int id = 0;
        int curTimes = 0;  ///< attempts left today
    };

    /// Sweeps those with three stars. False when nothing was sent; the player has then been told why.
    bool OnAutoSweep(const std::vector<Stage>& sweepStateList);
    /// Whoever has sent a sweep hands its reply over.
    void OnBatSweepResult(const pb::DseBattleStartBySweep& reply);

private:
    int normalRuns_ = 0;
    int eliteRuns_ = 0;
};

}  // namespace zorvy
