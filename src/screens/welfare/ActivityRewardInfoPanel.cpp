/*
 * Finds the gift to show when the panel opens and lists its rewards. A route marked isGift brings
 * the gift's id in actID; otherwise claimedGift derives it from the current activity, so _curActID
 * must still name the claimed activity at that moment.
 */
#include "screens/welfare/ActivityRewardInfoPanel.h"

#include "core/Tutorial.h"
#include "core/events/GuideEvents.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "model/player/PlayerData.h"
#include "tables/RewardTables.h"
#include "tables/WelfareTables.h"

namespace zorvy {
namespace {

/// The flags arrive before the reply, so they already name the gift that was claimed.
int claimedGift() {
    const ActivityData& data = ActivityData::get();
    const pb::DseActivityData& flags = data._dataFlag;
    // Each table is looked up by its own measure of progress: with signin() at 3, the gift is that
    // of the sign-in row 3. An activity without a case here yields gift id 0.
    switch (ActivityManager::get()._curActID) {
        case WelfareId::TYPE_SIGNINREWARD: return SignInRewardTemplate::findOrBlank(flags.signin()).reward_1;
        case WelfareId::TYPE_LEVELREWARD: return LevelRewardTemplate::findOrBlank(flags.level()).reward_1;
        case WelfareId::TYPE_VIPREWARD: return VipRewardTemplate::findOrBlank(PlayerData::get().viplevel).reward_1;
        case WelfareId::TYPE_STARTSERVER: return MonthRewardTemplate::findOrBlank(flags.start_received_days()).reward_1;
        case WelfareId::TYPE_FIRSTRECHARGE: return FirstRechargeTemplate::findOrBlank(data.firstRechargeLevel).gift;
        default: return 0;
    }
}

}  // namespace

void ActivityRewardInfoPanel::onOpen() {
    RewardBase_BaseViewLogic::onOpen();
    showRewardList(giftRewards(gift_.isGift ? gift_.actID : claimedGift()), gift_.stars, true);
}

void ActivityRewardInfoPanel::onClose() {
    if (Tutorial::get().isGuide70Step()) postEvent(event::Guide_Next{});
}

}  // namespace zorvy
