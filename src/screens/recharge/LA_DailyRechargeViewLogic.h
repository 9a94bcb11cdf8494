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
    void claim(int type, int day);
    void dayChargeCallback(const pb::DseEveryDayCharge& reply) const;

    TimerId countdown_{};
    /// The claim last sent, which a reply that does not echo it is about.
    int askedType_ = 0;
    int askedDay_ = 0;
};

}  // namespace zorvy
