#pragma once

#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// Lists the daily gifts of all VIP levels.
class VipRewardLookViewLogic : public ViewBaseLogic {
public:
    /// It opens with that level in view.
    explicit VipRewardLookViewLogic(int vipLevel);

private:
    void onOpen() override;

    int vipLevel_;
    Ref<TableViewLogic<int>> levels_;
};

}  // namespace zorvy
