#pragma once

#include "screens/welfare/LoginGiftViewLogic.h"

namespace zorvy {

/// The two gifts of VIP points, a day and a week after registering.
class ActivityGiveVipViewLogic : public LoginGiftViewLogic {
public:
    ActivityGiveVipViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    bool isAllClaimed() const override;
    void showNextGift();
    void onClaimed();
    void rememberVip();

    // As they were before the claim, whose reply comes after the new player record.
    int vipLevel_ = 0;
    std::int64_t vipPoints_ = 0;
};

}  // namespace zorvy
