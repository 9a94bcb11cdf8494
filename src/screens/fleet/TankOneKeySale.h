#pragma once

#include "components/popups/BulkSaleViewLogic.h"
#include "model/fleet/TankInfo.h"
#include "ui/toolkit/TabGroup.h"

namespace zorvy {

/// Gives up spare ships: for free at a loss, or for diamonds with everything that went into them returned.
class TankOneKeySale : public BulkSaleViewLogic {
public:
    TankOneKeySale();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;

    std::vector<Spare> spares() const override;
    std::vector<Reward> returnsOf(const std::set<std::string>& sids) const override;
    void sell(const std::set<std::string>& sids) override;

    ReduceGrade grade() const { return ReduceGrade{grades_->getSelected()}; }
    TankReturns sumFor(const std::set<std::string>& sids) const;
    void onDseReduceTank(const pb::DseReduceTank& reply);

    Ref<TabGroup> grades_;
};

}  // namespace zorvy
