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
    void openActionListener() override { opened_ = true; }

    std::vector<Reward> rewards_;
    bool opened_ = false;
    Ref<TableViewLogic<Reward>> rows_;
};

}  // namespace zorvy
