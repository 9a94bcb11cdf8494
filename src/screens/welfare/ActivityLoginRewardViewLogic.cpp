/*
 * Presents the ship given for a login on the next day, on top of the shared login gift view that
 * it extends. The ship comes from the global settings, and its picture, name and details all use
 * the same id. The flag `luxurygift` tells whether it has been claimed, and the view closes itself
 * when the offer runs out.
 */
#include "screens/welfare/ActivityLoginRewardViewLogic.h"

#include "core/Time.h"
#include "core/events/ActivityEvents.h"
#include "model/activity/ActivityData.h"
#include "model/player/IconInfo.h"
#include "screens/welfare/ActivityTab.h"
#include "tables/SettingTables.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

/// How long the gift is on offer once it is due.
constexpr int kOfferSeconds = kSecondsPerDay + 5;

}  // namespace

ActivityLoginRewardViewLogic::ActivityLoginRewardViewLogic()
    : LoginGiftViewLogic("activity/Activity_DailyReward", ActivityType::TYPE_LOGIN_REWARD, WelfareId::kLoginShipGift) {}

void ActivityLoginRewardViewLogic::initEventListener() {
    registerEventListener<event::Activity_LoginReward_Close>([this] {
        // The event alone does not prove a claim, so the flag is asked before the view changes.
        if (isAllClaimed()) showClaimed();
    });
}

void ActivityLoginRewardViewLogic::onOpen() {
    const int shipId = GlobalConfTemplate::valueOf(GlobalConf::NextDayGiftShip);
    image("img_gift").setPicture(IconInfo::getTankImage(shipId));
    text("txt_gift").setString(TankDataTemplate::findOrBlank(shipId).name);
    onClick("img_gift", [shipId] { showShipKind(shipId); });
    LoginGiftViewLogic::onOpen();
}

bool ActivityLoginRewardViewLogic::isAllClaimed() const {
    return welfareFlags().luxurygift();
}

void ActivityLoginRewardViewLogic::tick() {
    LoginGiftViewLogic::tick();
    // The wait goes on below zero once the gift is due, so the view closes one day and five
    // seconds after that moment.
    if (secondsToWait() <= -kOfferSeconds) closeView();
}

}  // namespace zorvy
