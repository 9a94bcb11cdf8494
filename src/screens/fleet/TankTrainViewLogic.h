#pragma once

#include <string>

#include "components/items/CostRow.h"
#include "routes/FleetRoutes.h"
#include "screens/fleet/ShipPage.h"
#include "ui/toolkit/TabGroup.h"

namespace zorvy {

/// Trains a ship's four main figures by chance; the player keeps or drops each result.
class TankTrainViewLogic : public ShipPage {
public:
    explicit TankTrainViewLogic(const route::TankTrain& wanted);

private:
    void initNetListener() override;
    void bindControls() override;
    void showShip() override;
    std::vector<Target> guideTargets() override;

    bool hasResult() const;
    std::vector<Cost> costs(int times) const;
    void train(bool ten);
    void decide(bool save);

    Ref<TabGroup> kinds_;
    /// The ship last trained; a reply about another tells nothing here.
    std::string askedSid_;
};

}  // namespace zorvy
