#pragma once

#include "routes/RewardRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The popup that shows the rewards of a chest, a day or a tier before they can be claimed.
class ZR_RewardPreviewView : public ViewBaseLogic {
public:
    explicit ZR_RewardPreviewView(route::RewardPreview preview);

private:
    void onOpen() override;

    route::RewardPreview preview_;
};

}  // namespace zorvy
