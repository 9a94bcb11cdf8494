/*
 * Rebuilds the sign-in ladder from the flags after a claim of this activity or new detail data.
 * The number of claimed days and whether today's is among them together decide the state of each
 * rung through dayState.
 */
#include "screens/welfare/ActivitySignSevenCycle.h"

#include "core/Lang.h"
#include "core/events/ActivityEvents.h"
#include "model/activity/ActivityData.h"
#include "tables/WelfareTables.h"

namespace zorvy {

ActivitySignSevenCycle::ActivitySignSevenCycle() : ActivityListItemTBView("activity/Activity_WeekSignInView") {}

void ActivitySignSevenCycle::initEventListener() {
    ActivityTab::initEventListener();
    updateOnClaim(WelfareId::TYPE_SIGNINREWARD);
    updateOn<event::Activity_UpdateDetailData>();
}

void ActivitySignSevenCycle::Update() {
    const int cycle = SignInRewardTemplate::rowCount();
    const bool claimedToday = welfareFlags().signin_received();
    int claimed = std::clamp(welfareFlags().signin(), 0, cycle);
    // A finished cycle stands at its last day until the first of the next is claimed.
    if (claimed == cycle && !claimedToday) claimed = 0;

    std::vector<RewardRung> rungs;
    for (const SignInRewardTemplate& row : SignInRewardTemplate::all()) {
        rungs.push_back(
            giftRung(getLang("签到第%d天", row.day), row.reward_1, dayState(row.day, claimed, claimedToday)));
    }
    updateView(std::move(rungs));
    // In a cycle of 7, a count of 7 without a claim today was reset to 0 above, so this passes 1;
    // with 3 claimed it passes 4.
    updatePosition(claimed + 1);
}

}  // namespace zorvy
