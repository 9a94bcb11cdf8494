#pragma once

#include "components/rewards/RewardBase_BaseViewLogic.h"
#include "routes/RewardRoutes.h"

namespace zorvy {

/// Shows what a claim, a draw or a gift has given.
class AwardDetailViewLogic : public RewardBase_BaseViewLogic {
public:
    explicit AwardDetailViewLogic(route::AwardDetail detail) : detail_(std::move(detail)) {}

private:
    void onOpen() override {
        RewardBase_BaseViewLogic::onOpen();
        showRewardList(detail_.rewards);
    }
    void onClose() override {
        if (detail_.closeCB) detail_.closeCB();
    }

    route::AwardDetail detail_;
};

}  // namespace zorvy
