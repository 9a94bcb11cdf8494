#pragma once

#include "routes/HomeRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Another player, to be looked at, befriended or written to.
class PlayerCardViewLogic : public ViewBaseLogic {
public:
    explicit PlayerCardViewLogic(route::PlayerCard player);

private:
    void onOpen() override;
    /// The action runs once the card has closed.
    void offer(std::string_view name, bool possible, std::function<void()> action);

    route::PlayerCard player_;
};

}  // namespace zorvy
