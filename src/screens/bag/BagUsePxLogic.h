#pragma once

#include "routes/BagRoutes.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// What a gift held, one reward to a row.
class BagUsePxLogic : public ViewBaseLogic {
public:
    explicit BagUsePxLogic(route::BagUsePx gift);

private:
    void onOpen() override;
    void openActionListener() override { ignoreBgTouch = false; }

    std::vector<Reward> rewards_;
    Ref<TableViewLogic<Reward>> rows_;
};

}  // namespace zorvy
