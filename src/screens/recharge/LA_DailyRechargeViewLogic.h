#pragma once

#include "protocol/activity_recharge.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The daily recharge: a gift for each day recharged, and seven chests that the server marks as it likes.
class LA_DailyRechargeViewLogic : public ViewBaseLogic {
public:
    LA_DailyRechargeViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void tick();
    void updateViewByData(const pb::DseEveryDayChargeData& state);
    static void dayChargeCallback(const pb::DseEveryDayCharge& reply);

    TimerId countdown_{};
};

}  // namespace zorvy
