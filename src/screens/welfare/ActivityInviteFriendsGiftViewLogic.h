#pragma once

#include "screens/welfare/ActivityListItemTBView.h"

namespace zorvy {

/// The tab of the player's invitation code, and of the gifts that recruits' points buy.
class ActivityInviteFriendsGiftViewLogic : public ActivityListItemTBView {
public:
    ActivityInviteFriendsGiftViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void Update() override;
};

}  // namespace zorvy
