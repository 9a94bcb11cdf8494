#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A large card of a ship: picture, type and name. A tap opens the ship's details.
class Tank_Big_Node : public ViewBaseLogic {
public:
    explicit Tank_Big_Node(int tankId = 0);

    /// An unknown ship leaves the card as it is.
    void Update(int tankId);

private:
    void onOpen() override;

    int tankId_;
};

}  // namespace zorvy
