#pragma once

#include "components/items/CostRow.h"
#include "routes/FleetRoutes.h"
#include "screens/fleet/ShipPage.h"

namespace zorvy {

/// Remoulds a ship with others of its kind, and advances a fully remoulded orange one into red.
class TankRemouldViewLogic : public ShipPage {
public:
    explicit TankRemouldViewLogic(const route::TankRemould& wanted);

private:
    void initNetListener() override;
    void bindControls() override;
    void showShip() override;
    std::vector<Target> guideTargets() override;

    bool isAtLimit() const;
    bool isAdvance() const;
    std::vector<Cost> costs() const;
    void remould();
};

}  // namespace zorvy
