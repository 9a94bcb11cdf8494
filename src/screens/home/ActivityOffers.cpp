/*
 * Builds the list of offers afresh from the activity models on each call, and remembers the drawn
 * types so that a screen can tell when that list has changed. A screen draws what currentOffers
 * returns and hands the same list to OfferWatch::shown; later it tests a fresh list with isShown.
 */
#include "screens/home/ActivityOffers.h"

#include <algorithm>

#include "core/Lang.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"

namespace zorvy {
namespace {

// One tier that is not yet claimed is enough; an empty range means no offer.
bool isFirstRechargeOnOffer() {
    return std::ranges::any_of(ActivityManager::getRechargeRange(), [](ActivityManager::RechargeTier tier) {
        return tier != ActivityManager::RechargeTier::Claimed;
    });
}

bool isVipGiftOnOffer() {
    constexpr int kBothTaken = 7;
    const pb::DseActivityData& flags = ActivityData::get()._dataFlag;
    return flags.has_loginvip() && flags.loginvip() != kBothTaken;
}

}  // namespace

std::vector<ActivityOffer> currentOffers() {
    LimitActivityManager& hub = LimitActivityManager::get();
    std::vector<ActivityOffer> offers;
    if (isFirstRechargeOnOffer()) {
        offers.push_back({ActivityType::TYPE_GET_REWARDS, getLang("首充"), "icon/red_packet",
                          ActivityManager::checkRechargeRange()});
    }
    const auto addGift = [&](int type, std::string_view name, const char* icon) {
        // The dot is lit while the type is not running, whereas the loops below leave out whatever
        // is not running.
        offers.push_back({type, getLang(name), icon, !hub.isRunning(type)});
    };
    if (hub.getLoginRewardVisible()) addGift(ActivityType::TYPE_LOGIN_REWARD, "次日礼包", "icon/sign_in");
    if (isVipGiftOnOffer()) addGift(ActivityType::TYPE_GIVE_VIP, "送VIP", "icon/vip");

    const LimitActivityData& switches = LimitActivityData::get();
    for (const auto& [type, record] : switches.GetLimitActivityData()) {
        if (!hub.canOpenView(type) || !hub.isRunning(type)) continue;
        offers.push_back(
            {.type = type, .name = switches.GetLimitActivityNameByGroup(type), .dot = hub.hasRedDot(type)});
    }
    // Those that run from the registration or the server's opening have no switch record, unless the server sends one.
    for (int type = ActivityType::kFirstStandingType; type <= ActivityType::kLastStandingType; ++type) {
        // A type with a switch record was judged by the loop above; without this test it could be
        // listed twice.
        if (switches.GetLimitActivityDataByID(type) || !hub.canOpenView(type) || !hub.isRunning(type)) continue;
        offers.push_back(
            {.type = type, .name = getLang(fmt::format("limitActivity_name_{}", type)), .dot = hub.hasRedDot(type)});
    }
    // The gifts at the front were added without asking canOpenView, so this pass drops those whose
    // view cannot open.
    std::erase_if(offers, [](const ActivityOffer& offer) { return !LimitActivityManager::canOpenView(offer.type); });
    return offers;
}

bool OfferWatch::isShown(const std::vector<ActivityOffer>& offers) const {
    // Only the types and their order count: a changed name or dot still passes as shown.
    return std::ranges::equal(offers, types_, {}, &ActivityOffer::type);
}

void OfferWatch::shown(const std::vector<ActivityOffer>& offers) {
    types_.clear();
    for (const ActivityOffer& offer : offers) types_.push_back(offer.type);
}

}  // namespace zorvy
