#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Base of the pages of the two login gifts: a countdown, a claim button and flickering lights.
class LoginGiftViewLogic : public ViewBaseLogic {
protected:
    /// `type` is its number among the limited activities, and `claimId` among the claims.
    LoginGiftViewLogic(std::string layout, int type, int claimId);

    /// A derived class calls it too.
    void onOpen() override;
    virtual bool isAllClaimed() const = 0;
    /// Once a second, while there is something to claim.
    virtual void tick();
    /// Below 0 once the gift is due.
    std::int64_t secondsToWait() const;
    void showClaimed();

private:
    void onClose() override;
    void claim() const;
    void flicker();

    int type_;
    int claimId_;
};

}  // namespace zorvy
