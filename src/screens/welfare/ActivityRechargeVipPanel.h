#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Offers a recharge to a player whose VIP level was too low to double today's sign-in.
class ActivityRechargeVipPanel : public ViewBaseLogic {
public:
    explicit ActivityRechargeVipPanel(int vipLevel);

private:
    void onOpen() override;

    int vipLevel_;
};

}  // namespace zorvy
