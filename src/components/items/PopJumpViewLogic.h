#pragma once

#include "routes/RewardRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The popup that lists the places where something is to be had, and leads to them.
class PopJumpViewLogic : public ViewBaseLogic {
public:
    explicit PopJumpViewLogic(route::PopJump wanted);

private:
    void onOpen() override;

    route::PopJump::Kind kind_;
};

}  // namespace zorvy
