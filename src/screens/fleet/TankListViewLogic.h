#pragma once

#include <optional>
#include <string>

#include "components/frame/GuidedViewLogic.h"
#include "model/fleet/TankInfo.h"
#include "routes/FleetRoutes.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The owned ships, from which one is put on the battle line, and the ships that pieces and universal parts make.
class TankListViewLogic : public GuidedViewLogic {
public:
    explicit TankListViewLogic(const route::TankList& wanted);

private:
    /// An owned ship, or else an offer.
    struct Entry {
        std::string sid{};
        ComposeEntry offer{};
    };

    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;
    std::vector<Target> guideTargets() override;

    bool showTab(std::optional<ComposeKind> kind);
    std::vector<const pb::TankData*> listedShips() const;
    std::vector<Entry> entries() const;
    void showStock();
    /// Where a ship would be deployed; nothing while the line is full.
    std::optional<int> targetPosition() const;

    void fillShip(ViewBaseLogic& cell, const std::string& sid);
    void fillOffer(ViewBaseLogic& cell, const ComposeEntry& offer);
    void deploy(const std::string& sid);
    void compose(const ComposeEntry& offer);
    void onDseChargeTank(const pb::DseChargeTank& reply);

    std::optional<int> position_;
    /// Absent on the tab of the owned ships.
    std::optional<ComposeKind> composing_;
    Ref<TableViewLogic<Entry>> list_;
    /// The ship last offered for composing or exchange, which a reply that does not name its own is about.
    int chargeAsked_ = 0;
};

}  // namespace zorvy
