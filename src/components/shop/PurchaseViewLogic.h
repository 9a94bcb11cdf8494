#pragma once

#include "components/shop/Wares.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Confirms a purchase and, for goods that are sold in batches, asks how many.
class PurchaseViewLogic : public ViewBaseLogic {
public:
    explicit PurchaseViewLogic(Ware ware);

private:
    void onOpen() override;

    void setCount(int count);

    Ware ware_;
    int count_ = 1;
};

}  // namespace zorvy
