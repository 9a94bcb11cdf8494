// The welfare centre and its popups.
#pragma once

#include <optional>
#include <string>

namespace zorvy::route {

/// The welfare centre. The main menu opens it on `event::Activity_OpenView` too.
struct Welfare {
    int id = 0;  ///< the activity to show; 0 leaves the choice to the centre
};

/// Shows the contents of a gift.
struct ActivityRewardInfoPanel {
    int actID = 0;                       ///< the welfare activity that has just given its gift,
    bool isGift = false;                 ///< or, with this, the gift's own id
    std::optional<std::string> stars{};  ///< of a star chest: a line beside a star, such as "12/30"
};

/// The next-day login gift of a ship. On closing it calls `LimitActivityManager::closeView`, as does the next.
struct ActivityLoginReward {};
/// The login gift of VIP points.
struct ActivityGiveVip {};

}  // namespace zorvy::route
