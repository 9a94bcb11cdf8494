#pragma once

#include "base/Run.h"

namespace pb {
class BattleInfo;
}

namespace zorvy {

/// Has the pictures of a battle rasterised in the background while the loading cover is shut.
class BattleResManager : public Service<BattleResManager> {
public:
    /// Loads what every battle shows, unless that is under way, and then tells the cover.
    void startLoad();
    bool isCompleted() const { return completed_; }
    /// Loads the titles of the skills that the record uses. Nothing waits for them.
    static void parsetRegeSillTank(const pb::BattleInfo& record);

private:
    void onLoaded();

    std::size_t pending_ = 0;
    bool completed_ = false;
};

}  // namespace zorvy
