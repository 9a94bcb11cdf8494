#pragma once

#include <vector>

#include "protocol/contest.pb.h"
#include "screens/knockout/KnockoutHeads.h"
#include "screens/knockout/KnockoutPanel.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A seat of the pick-up grid, which counts its seats from 1.
class TournamentSeat : public Tournament_Head {
public:
    TournamentSeat() : Tournament_Head(0, FreeSeat, 32) {}

    void UpdateInfo(const pb::ContestPlayerInfo& data, int index) { Tournament_Head::UpdateInfo(data, index + 1); }
};

/// The 32 seats of the grid: the first of the seat list, and empty ones after them.
std::vector<pb::ContestPlayerInfo> seatsOf(const std::vector<pb::ContestPlayerInfo>& list);

/// The half hour in which the 32 seats are taken and fought over.
class TournamentView_fightPickup : public KnockoutPanel {
public:
    TournamentView_fightPickup();

    void updateState(TournamentStep step, int secondsLeft) override;
    void UpdateInfo();
    void updateCDPickupPos();
    /// Without `holdpos` the grid goes back to its top.
    void UpdateList(bool holdpos = true);

private:
    void initEventListener() override;
    void onOpen() override;
    /// The time left in the step and the seconds of the seat's cool-down.
    void showTimes(int secondsLeft);

    Ref<TableViewLogic<pb::ContestPlayerInfo, TournamentSeat>> grid_;
    int _cdSync = 5;
    std::string situationFormat_;
    std::string timeFormat_;
    std::string joinFormat_;
    std::string cooldownFormat_;
};

}  // namespace zorvy
