#pragma once

#include "screens/welfare/LoginGiftViewLogic.h"

namespace zorvy {

/// The ship that a new player gets for coming back the next day.
class ActivityLoginRewardViewLogic : public LoginGiftViewLogic {
public:
    ActivityLoginRewardViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    bool isAllClaimed() const override;
    void tick() override;
};

}  // namespace zorvy
