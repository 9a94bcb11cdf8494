#pragma once

#include "routes/FleetRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Shows what giving something up, or composing it, brings, and asks whether to go on.
class PopTankOptConfirm : public ViewBaseLogic {
public:
    explicit PopTankOptConfirm(route::PopTankOptConfirm options);

private:
    void onOpen() override;

    route::PopTankOptConfirm options_;
};

}  // namespace zorvy
