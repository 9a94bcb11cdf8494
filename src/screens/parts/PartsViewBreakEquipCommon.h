#pragma once

#include "components/popups/BulkSaleViewLogic.h"

namespace zorvy {

/// Sells spare parts for technology points, and the gold that went into them.
class PartsViewBreakEquipCommon : public BulkSaleViewLogic {
public:
    PartsViewBreakEquipCommon();

private:
    void initEventListener() override;

    std::vector<Spare> spares() const override;
    std::vector<Reward> returnsOf(const std::set<std::string>& sids) const override;
    void sell(const std::set<std::string>& sids) override;
};

}  // namespace zorvy
