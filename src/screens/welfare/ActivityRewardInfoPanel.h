#pragma once

#include "components/rewards/RewardBase_BaseViewLogic.h"
#include "routes/WelfareRoutes.h"

namespace zorvy {

/// Shows the rewards of one gift: that of the welfare claim just made, or any other.
class ActivityRewardInfoPanel : public RewardBase_BaseViewLogic {
public:
    explicit ActivityRewardInfoPanel(route::ActivityRewardInfoPanel gift) : gift_(std::move(gift)) {}

private:
    void onOpen() override;
    void onClose() override;

    route::ActivityRewardInfoPanel gift_;
};

}  // namespace zorvy
