#pragma once

#include <cstdint>

#include "tables/Supplies.h"
#include "ui/screen/ViewBaseLogic.h"

namespace pb {
class DseGoldSupply;
}

namespace zorvy {

/// Gold from the charges that build up by themselves, or for diamonds.
class GoldSupplyViewLogic : public ViewBaseLogic {
public:
    GoldSupplyViewLogic();

private:
    void initEventListener() override;
    void initNetListener() override;
    void onOpen() override;
    void onRefresh() override;
    void openActionListener() override;

    int price() const;
    void request(GoldSupplyKind kind);
    void onDseGoldSupply(const pb::DseGoldSupply& reply);

    int boughtToday_ = 0;
    std::int64_t goldBefore_ = 0;
    /// The supply last asked for, which a reply that does not name its own is about.
    GoldSupplyKind asked_ = GoldSupplyKind::Free;
};

}  // namespace zorvy
