#pragma once

#include "components/rewards/RewardBase_BaseViewLogic.h"

namespace zorvy {

/// Shows the parts or medals that were composed in one go, and lifts the main screen's touch block.
class GrabSuccessViewLogic : public RewardBase_BaseViewLogic {
public:
    explicit GrabSuccessViewLogic(const Reward& composed) : composed_(composed) {}

private:
    void onOpen() override;
    void onClose() override;

    Reward composed_;
};

}  // namespace zorvy
