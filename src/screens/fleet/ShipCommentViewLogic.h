#pragma once

#include "model/fleet/TankInfo.h"
#include "routes/FleetRoutes.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The comments of the players of every game server on one ship kind, the best-liked first: the player likes them
/// and posts a few a day.
class ShipCommentViewLogic : public ViewBaseLogic {
public:
    explicit ShipCommentViewLogic(const route::ShipComments& wanted);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;

    void ask() const;
    void post();
    void showRow(ViewBaseLogic& cell, const ShipCommentRow& row);

    int shipid_;
    Ref<TableViewLogic<ShipCommentRow>> rows_;
};

}  // namespace zorvy
