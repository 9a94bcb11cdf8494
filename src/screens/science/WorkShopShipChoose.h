#pragma once

#include <string>

#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The player's ships, to place one in a sub-workshop; a ship in another sub-workshop of the same workshop swaps
/// places with the one there.
class WorkShopShipChoose : public ViewBaseLogic {
public:
    explicit WorkShopShipChoose(int subWorkshopId);

private:
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;

    int subWorkshopId_;
    /// By unique id: a message about ships may move or drop the records while the list is open.
    Ref<TableViewLogic<std::string>> ships_;
};

}  // namespace zorvy
