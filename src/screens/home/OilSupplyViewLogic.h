#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace pb {
class DseOilSupply;
}

namespace zorvy {

/// Tells when the oil returns, and sells more for diamonds.
class OilSupplyViewLogic : public ViewBaseLogic {
public:
    OilSupplyViewLogic();

private:
    void initEventListener() override;
    void initNetListener() override;
    void onOpen() override;
    void onRefresh() override;

    int price() const;
    int purchasesLeft() const;
    void showWait(std::string_view label, double seconds);
    void buy();
    void onDseOilSupply(const pb::DseOilSupply& reply);

    int boughtToday_ = 0;
};

}  // namespace zorvy
