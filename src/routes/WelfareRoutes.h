// The welfare centre's popups. The centre itself opens on `event::Activity_OpenView`.
#pragma once

namespace zorvy::route {

/// Shows the contents of a gift.
struct ActivityRewardInfoPanel {
    int actID = 0;        ///< the welfare activity that has just given its gift,
    bool isGift = false;  ///< or, with this, the gift's own id
};

/// The next-day login gift of a ship. On closing it calls `LimitActivityManager::closeView`, as does the next.
struct ActivityLoginReward {};
/// The login gift of VIP points.
struct ActivityGiveVip {};

}  // namespace zorvy::route
