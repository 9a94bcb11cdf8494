#pragma once

#include "screens/welfare/ActivityTab.h"

namespace zorvy {

/// The tab that invites the player to rate the game in its store.
class ActivityEvaluateViewLogic : public ActivityTab {
public:
    ActivityEvaluateViewLogic();

private:
    void onOpen() override;
};

}  // namespace zorvy
