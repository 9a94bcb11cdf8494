#pragma once

#include <cstdint>

#include "protocol/arena.pb.h"
#include "screens/arena/ArenaNodeLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The arena of this server: the player's standing, what it earns each day, and the opponents within reach.
class ArenaViewLogic : public ViewBaseLogic {
public:
    ArenaViewLogic();

    void onESCClicked() override { leaveArena(); }

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override { refreshing_ = {}; }

    void update();
    void showTokens();
    void setTime();
    void showTimeLeft();
    void showOpponents(const pb::DseArenaList& lists);
    void offerGuideStep();
    void leaveArena();

    Ref<TableViewLogic<pb::RankPlayer, ArenaNodeLogic>> opponents_;
    Subscription refreshing_;
    TimerId countdown_{};
    /// The server time of the next daily settlement.
    std::int64_t settlement_ = 0;
};

}  // namespace zorvy
