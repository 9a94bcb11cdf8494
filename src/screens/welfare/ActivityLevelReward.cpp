/*
 * Lists the level gifts from the next unclaimed one upwards and lets only that one be claimed. The
 * list is rebuilt at opening and after a claim, and its first row is therefore the one the
 * tutorial points at. `beTop` gives the tutorial the place of that row's button, and the welfare
 * centre calls it once its opening has finished.
 */
#include "screens/welfare/ActivityLevelReward.h"

#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Tutorial.h"
#include "core/events/GuideEvents.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "model/player/PlayerData.h"
#include "tables/WelfareTables.h"
#include "ui/toolkit/GuideSteps.h"

namespace zorvy {

ActivityLevelReward::ActivityLevelReward() : ActivityListItemTBView("activity/Activity_LevelGiftView") {}

void ActivityLevelReward::initEventListener() {
    ActivityTab::initEventListener();
    updateOnClaim(WelfareId::TYPE_LEVELREWARD);
}

void ActivityLevelReward::beTop() {
    // The list may have no first cell; the tutorial is then still told of the guide, but gets no
    // button for it.
    if (const TableViewCell* first = listView().cellAtIndex(0)) {
        locateGuideSteps({GuideType::Activity_LevelReward}, first->child("btn_receive"));
    }
    postEvent(event::Guide_Wanna{{GuideType::Activity_LevelReward}});
}

void ActivityLevelReward::Update() {
    const std::optional<int> next = ActivityManager::nextRewardLevel();
    // With no level left to claim, the list is left as it stands.
    if (!next) return;
    std::vector<RewardRung> rungs;
    for (const LevelRewardTemplate* row : ActivityManager::GetLevelRewardTempData()) {
        if (row->level < *next) continue;
        // Claims go strictly in order: with 20 as the next level and a player at 35, row 20 is
        // claimable while row 30 stays at NotYet. Rows below 20 have been dropped above.
        const bool claimable = row->level == *next && PlayerData::get().level >= row->level;
        rungs.push_back(giftRung(getLang("达到%d级可领取", row->level), row->reward_1,
                                 claimable ? RewardRung::State::Claimable : RewardRung::State::NotYet,
                                 RewardRung::Look::LevelFrame));
    }
    // The button that the tutorial points at must not be dragged away from under its finger.
    listView().setScrollEnabled(!Tutorial::get().isGuide69Step());
    updateView(std::move(rungs));
}

}  // namespace zorvy
