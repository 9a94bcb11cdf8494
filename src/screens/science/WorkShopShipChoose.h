#pragma once

#include "protocol/ship.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The player's ships, to place one in a sub-workshop; a ship in another sub-workshop of the same workshop swaps
/// places with the one there.
class WorkShopShipChoose : public ViewBaseLogic {
public:
    explicit WorkShopShipChoose(int subWorkshopId);

private:
    void onOpen() override;

    int subWorkshopId_;
    Ref<TableViewLogic<const pb::TankData*>> ships_;
};

}  // namespace zorvy
