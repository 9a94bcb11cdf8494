/*
 * Builds the ladder of login gifts from the month reward table. Update runs on a claim of this
 * activity and on new detail data, and each time rebuilds all rungs from the welfare flags before
 * it sets the position. The showcase ship is looked up once, in onOpen.
 */
#include "screens/welfare/ActivityNewServerReward.h"

#include "core/Lang.h"
#include "core/events/ActivityEvents.h"
#include "model/activity/ActivityData.h"
#include "model/player/IconInfo.h"
#include "tables/RewardTables.h"
#include "tables/WelfareTables.h"

namespace zorvy {
namespace {

constexpr int kShowcaseDay = 7;

/// The ship of the showcase, or 0.
int getTankId() {
    const std::vector<Reward> gift = giftRewards(MonthRewardTemplate::findOrBlank(kShowcaseDay).reward_1);
    const auto ship = std::ranges::find(gift, RewardKind::Tank, &Reward::type);
    return ship == gift.end() ? 0 : ship->id;
}

}  // namespace

ActivityNewServerReward::ActivityNewServerReward() : ActivityListItemTBView("activity/Activity_MonthGiftView") {}

void ActivityNewServerReward::initEventListener() {
    ActivityTab::initEventListener();
    updateOnClaim(WelfareId::TYPE_STARTSERVER);
    updateOn<event::Activity_UpdateDetailData>();
}

void ActivityNewServerReward::onOpen() {
    ActivityListItemTBView::onOpen();
    // Zero means that the showcase day's gift holds no ship. The image then keeps the picture of
    // its layout and gets no click handler.
    if (const int shipId = getTankId()) {
        image("img_ship").setPicture(IconInfo::getTankImage(shipId));
        onClick("img_ship", [shipId] { showShipKind(shipId); });
    }
}

void ActivityNewServerReward::Update() {
    // The count is held within the days of the activity. With 4 days claimed, updatePosition below
    // receives 5, the next day to claim.
    const int claimed = std::clamp(welfareFlags().start_received_days(), 0, ActivityData::kStartServerDays);
    std::vector<RewardRung> rungs;
    for (const MonthRewardTemplate& row : MonthRewardTemplate::all()) {
        rungs.push_back(giftRung(getLang("登录第%d天", row.day), row.reward_1,
                                 dayState(row.day, claimed, welfareFlags().start_today()),
                                 RewardRung::Look::GlowingIcons));
    }
    updateView(std::move(rungs));
    updatePosition(claimed + 1);
}

}  // namespace zorvy
