#pragma once

#include "routes/RewardRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The popup that tells what a thing is and how much of it the player has.
class ItemDetailViewLogic : public ViewBaseLogic {
public:
    explicit ItemDetailViewLogic(route::ItemDetail detail);

private:
    void onOpen() override;
    void showShip();
    void offerPieces();

    route::ItemDetail detail_;
};

}  // namespace zorvy
