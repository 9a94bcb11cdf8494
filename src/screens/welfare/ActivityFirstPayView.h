#pragma once

#include "ui/toolkit/TabGroup.h"

namespace zorvy {

/// The gifts for the first purchase in each of four price tiers.
class ActivityFirstPayView : public ViewBaseLogic {
public:
    ActivityFirstPayView();

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void Update();
    void showShowcase();
    void buyOrClaim() const;
    /// From 1.
    int tier() const { return tiers_->getSelected() + 1; }

    Ref<TabGroup> tiers_;
};

}  // namespace zorvy
