#pragma once

#include "routes/FleetRoutes.h"
#include "screens/fleet/ShipPage.h"

namespace zorvy {

/// Raises a ship's level for gold, up to the player's own.
class TankUpgradeViewLogic : public ShipPage {
public:
    explicit TankUpgradeViewLogic(const route::TankUpgrade& wanted);

private:
    void initNetListener() override;
    void bindControls() override;
    void showShip() override;
    std::vector<Target> guideTargets() override;

    bool isAtLimit() const;
    int price() const;
    void upgrade(bool all);
};

}  // namespace zorvy
