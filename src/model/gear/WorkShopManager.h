#pragma once

#include "base/Run.h"

namespace zorvy {

/// The rules of the workshops: when they open, what can be upgraded, and their red dot.
class WorkShopManager : public Service<WorkShopManager> {
public:
    static constexpr int OPEN_LIMIT_LEVEL = 78;

    /// The slot of a sub-workshop within its workshop, from 1.
    static int convertedBackSubID(int subWorkshopId);

    /// Whether every sub-workshop has the level that the headquarters' next one needs, and the player can pay.
    bool canUpgradeCommond(int workshopId) const;
    /// Whether the headquarters has the level that the sub-workshop's next one needs, and the player can pay.
    bool canUpgradeSubWorkShop(int workshopId, int subWorkshopId) const;
    /// Lights the tech centre's workshop tab while something can be upgraded.
    void refreshRedFlag() const;

    /// Leaves the choice of upgrades to the server.
    void reqAutoUpgrade(int workshopId);

    /// From that request until its reply.
    bool _isAutoUpagre = false;
};

}  // namespace zorvy
