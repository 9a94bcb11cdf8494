#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Tells a player who has paid that a first-recharge gift waits.
class Activity_FirstChargeNoticeViewLogic : public ViewBaseLogic {
public:
    /// With `bOpenType` its button only closes it, and does not lead to the gift.
    explicit Activity_FirstChargeNoticeViewLogic(bool bOpenType);

private:
    void onOpen() override;

    bool bOpenType_;
};

}  // namespace zorvy
