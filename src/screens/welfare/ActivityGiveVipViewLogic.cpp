/*
 * Offers two login gifts of VIP points in turn and announces what each one brought. The flag
 * `loginvip` decides which gift is on show and whether both are gone. Since the player record is
 * already new when the claim event arrives, the view keeps a copy of the level and points from
 * before, and renews it after each claim.
 */
#include "screens/welfare/ActivityGiveVipViewLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/ActivityEvents.h"
#include "model/activity/ActivityData.h"
#include "model/player/PlayerData.h"
#include "routes/OpenIfBuilt.h"
#include "routes/ShopRoutes.h"
#include "screens/welfare/ActivityTab.h"
#include "tables/VipTables.h"
#include "tables/WelfareTables.h"

namespace zorvy {
namespace {

/// The values of the flag `loginvip`.
enum Progress { NoneClaimed = 0, FirstClaimed = 2, BothClaimed = 7 };

/// The row of LoginVipTemplate, which is also the VIP level that it leads to.
int giftOnShow() {
    // Flag 0 shows gift 1; flags 2 and 7 both show gift 2, so the last gift stays in view once all
    // is claimed.
    return welfareFlags().loginvip() == NoneClaimed ? 1 : 2;
}

void showPrivileges() {
    // Above VIP 1 the page opens without a level of its own. At VIP 1 or below it opens at the
    // level of the gift on show, and not at all once both gifts are claimed.
    if (PlayerData::get().viplevel > 1) return openIfBuilt(route::Vip{});
    if (welfareFlags().loginvip() != BothClaimed) openIfBuilt(route::Vip{.level = giftOnShow()});
}

}  // namespace

ActivityGiveVipViewLogic::ActivityGiveVipViewLogic()
    : LoginGiftViewLogic("limitActivity/LimitActivity_VipFree", ActivityType::TYPE_GIVE_VIP, WelfareId::kLoginVipGift) {
}

void ActivityGiveVipViewLogic::initEventListener() {
    registerEventListener<event::Activity_GiveVip_Update>([this] { onClaimed(); });
}

void ActivityGiveVipViewLogic::onOpen() {
    // Must be done before a claim can come back, as `onClaimed` measures the gain from these
    // values.
    rememberVip();
    showNextGift();
    onClick("img_gift", showPrivileges);
    LoginGiftViewLogic::onOpen();
}

bool ActivityGiveVipViewLogic::isAllClaimed() const {
    return welfareFlags().loginvip() == BothClaimed;
}

void ActivityGiveVipViewLogic::showNextGift() {
    image("img_gift").setPicture(fmt::format("activity1_svip_vip{}.png", giftOnShow()));
    text("txt_gift").setString(getLang("%d点VIP积分", LoginVipTemplate::findOrBlank(giftOnShow()).vipexp));
}

void ActivityGiveVipViewLogic::onClaimed() {
    const int progress = welfareFlags().loginvip();
    // The flag already includes the new claim, so it names the gift just received: 2 means row 1
    // and 7 means row 2.
    const int gain = LoginVipTemplate::findOrBlank(progress == FirstClaimed  ? 1
                                                   : progress == BothClaimed ? 2
                                                                             : 0)
                         .vipexp;
    showNextGift();
    if (isAllClaimed()) showClaimed();

    const VipTemplate* next = VipTemplate::find(vipLevel_ + 1);
    // With 80 points before and a gain of 20, a next level costing 100 is reached and announced.
    // At the top level there is no next row, and the plain message is used.
    if (next && vipPoints_ + gain >= next->costCash) {
        showTips(getLang("恭喜您获得%s点VIP积分，您已提升到VIP%s！", gain, next->level));
    } else {
        showTips(getLang("恭喜您获得%s点VIP积分！", gain));
    }
    rememberVip();
}

void ActivityGiveVipViewLogic::rememberVip() {
    vipLevel_ = PlayerData::get().vipRow().level;
    vipPoints_ = PlayerData::get().totalbuy;
}

}  // namespace zorvy
