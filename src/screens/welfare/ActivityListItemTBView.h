#pragma once

#include "screens/welfare/ActivityListItem.h"
#include "screens/welfare/ActivityTab.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// Base of the tabs that list a ladder of gifts in their "Panel_listview".
class ActivityListItemTBView : public ActivityTab {
protected:
    using ActivityTab::ActivityTab;

    /// Makes the list, and runs `Update`.
    void onOpen() override;
    /// Stays where it is scrolled to.
    void updateView(std::vector<RewardRung> rungs) { list_->reloadData(std::move(rungs), true); }
    /// Reveals that row, counted from 1.
    void updatePosition(int row) { revealRow(*list_, row); }
    TableView& listView() const { return list_->getTableView(); }

    /// A rung whose button claims the current activity.
    static RewardRung giftRung(std::string title, int giftId, RewardRung::State state, RewardRung::Look look = {});
    /// For gifts that are claimed one a day, in order.
    static RewardRung::State dayState(int day, int daysClaimed, bool claimedToday);

private:
    Ref<TableViewLogic<RewardRung, ActivityListItem>> list_;
};

}  // namespace zorvy
