/*
 * Gives the tabs with a gift ladder their list and the helpers that build its rungs. A tab's
 * `Update` collects rungs and passes them to `updateView`.
 */
#include "screens/welfare/ActivityListItemTBView.h"

#include "core/events/GuideEvents.h"
#include "model/activity/ActivityManager.h"
#include "tables/RewardTables.h"

namespace zorvy {

void ActivityListItemTBView::onOpen() {
    // Must come before `Update`, as `updateView` uses the list unchecked.
    list_ = make<TableViewLogic<RewardRung, ActivityListItem>>(*this, "Panel_listview", ListSettings{.gap = 4});
    Update();
}

RewardRung ActivityListItemTBView::giftRung(std::string title, int giftId, RewardRung::State state,
                                            RewardRung::Look look) {
    const auto claim = [] {
        // No id is passed, so the rung relies on the current activity being this tab's.
        ActivityManager::get().GetReward();
        postEvent(event::Guide_Exit{});
    };
    return {std::move(title), giftRewards(giftId), state, look, claim};
}

// After 3 claimed days, day 3 is Claimed, day 4 is Claimable unless today's gift is taken, and day
// 5 is NotYet.
RewardRung::State ActivityListItemTBView::dayState(int day, int daysClaimed, bool claimedToday) {
    if (day <= daysClaimed) return RewardRung::State::Claimed;
    return !claimedToday && day - 1 == daysClaimed ? RewardRung::State::Claimable : RewardRung::State::NotYet;
}

}  // namespace zorvy
