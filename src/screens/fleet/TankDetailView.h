#pragma once

#include "routes/FleetRoutes.h"
#include "screens/fleet/ShipPage.h"

namespace zorvy {

/// A ship's figures, skills and history, and for an owned one the ways to improve it.
class TankDetailView : public ShipPage {
public:
    explicit TankDetailView(const route::TankDetail& owned);
    explicit TankDetailView(const route::TankShowOne& kind);
    explicit TankDetailView(pb::TankData scouted);

private:
    void initNetListener() override;
    void bindControls() override;
    void showShip() override;
    std::vector<Target> guideTargets() override;

    void showSkills();
    void train();
    void toggleLock();

    /// Opened from the catalogue, it leads to the ship kind's history.
    bool fromCatalogue_ = false;
};

}  // namespace zorvy
