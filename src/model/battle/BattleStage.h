#pragma once

#include "base/Run.h"
#include "model/battle/BattleScenery.h"

namespace pb {
class BattleInfo;
}

namespace zorvy {

/// What the battle's models ask of its screens, which fill this.
class BattleStage : public Service<BattleStage> {
public:
    virtual ~BattleStage() = default;

    /// Opens the scene and its head-up display.
    virtual void openViews(const BattleScenery& /*scenery*/) {}
    virtual void closeViews() {}
    /// Starts to load what every battle shows; the loading cover waits for it.
    virtual void startLoad() {}
    /// Starts to load what the skills of this record show; nothing waits for it.
    virtual void preloadSkills(const pb::BattleInfo& /*record*/) {}
    virtual void cleanCache() {}
};

}  // namespace zorvy
