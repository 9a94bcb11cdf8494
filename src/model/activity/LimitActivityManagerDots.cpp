// Whether an activity has something for the player to take.
#include "model/activity/LimitActivityManager.h"

#include <cmath>

#include "core/Utils.h"
#include "core/events/LimitActivityEvents.h"
#include "model/activity/EventActivities.h"
#include "model/activity/ExchangeActivities.h"
#include "model/activity/LA_CrazyDiscountData.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LuckActivities.h"
#include "model/activity/RechargeActivities.h"
#include "model/activity/Replies.h"
#include "model/activity/SpendingActivities.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "tables/EventActivityTables.h"
#include "tables/LuckActivityTables.h"
#include "tables/RechargeActivityTables.h"
#include "tables/SevenDayTables.h"
#include "tables/SpendingActivityTables.h"

namespace zorvy {
namespace {

using std::ranges::any_of;

// Below this level the commander's free draw neither lights the dot nor sets an alarm, because the
// level is tested before isFreeDrawDue is called.
constexpr int kCaptainDrawDotLevel = 50;
constexpr int kArsenalSupplies = 1062;
// Compared with the refreshes already used, so the dot stays lit at 0, 1 or 2 and goes out at 3.
constexpr int kFreeShopRefreshes = 3;
/// What is spent on each of so many days comes back as many days later.
constexpr int kRedPacketDelayDays = 4;
/// Lets the server's clock pass the moment too.
constexpr int kFreeDrawMargin = 3;

// A stage counts once the server has sent data for it and its reward is not yet marked as taken.
bool hasChallengeReward() {
    const EventActivities& events = EventActivities::get();
    return any_of(LimitFightTemplate::all(), [&](const LimitFightTemplate& stage) {
        return events.GetLimitFightData(stage.id) && !events.GetLimitFightIsGetData(stage.id);
    });
}

bool hasStreakReward() {
    const RechargeActivities& streak = RechargeActivities::get();
    const int paidDays = streak.getRechargeDays();
    // The cap keeps the scan within the streak when more days than that have been paid.
    for (int day = 1; day <= std::min(paidDays, RechargeActivities::kStreakDays); ++day) {
        if (streak.GetIsRechargeEveryDay(day) && !streak.GetIsReward(day)) return true;
    }
    // The bonus shares the claimed record of the days under a number of its own, and it is looked
    // at only when no single day is waiting.
    return paidDays == RechargeActivities::kStreakDays && !streak.GetIsReward(RechargeActivities::kStreakBonus);
}

bool hasRechargeRebateTier() {
    const RechargeActivities& recharge = RechargeActivities::get();
    return any_of(RechargeRewardTemplate::all(), [&](const RechargeRewardTemplate& tier) {
        return recharge._rechargeRewardData.rechargecount() >= tier.cashCount &&
               !recharge.GetRechargeRewardByID(tier.id);
    });
}

bool hasCumulativeRechargeTier() {
    const RechargeActivities& recharge = RechargeActivities::get();
    const std::optional<int> set = LimitActivityData::get().numericParameter(ActivityType::TYPE_RECHARGE_REBATE);
    return any_of(RechargeMannersTemplate::all(), [&](const RechargeMannersTemplate& tier) {
        // Only the tiers of the set named by the activity's parameter count. With no numeric
        // parameter `set` is empty, which equals no number, so no tier matches and the dot stays
        // dark.
        return tier.gifttype == set && recharge._rechargeRebateData.rechargemannerscount() >= tier.cashCount &&
               !recharge.GetRechargeRebateRewardByID(tier.id);
    });
}

bool hasDailyRechargeGift() {
    const pb::DseEveryDayChargeData& data = RechargeActivities::get()._everyDayChargeData;
    // Today's charge has its own pair of flags, apart from the list of earlier days. One unclaimed
    // gift in either place is enough.
    return (data.todaycharge() && !data.todayisaward()) ||
           any_of(data.hisdata(), [](const auto& day) { return day.canreward() && !day.isreward(); });
}

bool hasSpendingTier() {
    const SpendingActivities& spending = SpendingActivities::get();
    int number = 0;
    for (const CostRewardTemplate* tier : SpendingActivities::expenseTiers()) {
        // Claims are kept by the tier's position in expenseTiers, from 1, and not by an id. The
        // number must therefore rise for each tier passed, claimed or not, and the order of that
        // list must match the one the claims were made under.
        const bool claimed = spending.GetExpenseRewardByID(++number);
        if (!claimed && spending._expenseRewardData.costcount() >= tier->cashCount) return true;
    }
    return false;
}

bool hasRedPacket() {
    const pb::DseMoneyFlyData& data = SpendingActivities::get()._redPaperFlyData;
    // Nothing can come back during the first four days. On day 6, for example, the packet for day
    // 2 is looked at, which is entry 1 of the lists.
    if (data.costgold().empty() || data.costcash().empty() || data.index() <= kRedPacketDelayDays) return false;
    const int day = data.index() - kRedPacketDelayDays;
    // The amounts may hold fewer days than asked for, so the size is tested before the entry is
    // read.
    const auto spent = [day](const auto& amounts) { return day <= amounts.size() && amounts[day - 1] > 0; };
    return (spent(data.costgold()) || spent(data.costcash())) && !flagAt(data.draw(), day);
}

bool hasWheelSpin() {
    // A tier is open once the recharge count reaches it, and stays so until its id appears among
    // the drawn ones.
    const LuckActivities& luck = LuckActivities::get();
    return any_of(LuckyWheelRewardTemplate::all(), [&](const LuckyWheelRewardTemplate& tier) {
        return luck._luckyWheelData.rechargecount() >= tier.rechargeCount && !luck.isWheelTierDrawn(tier.id);
    });
}

bool hasFestivalGift() {
    const auto* festival = LimitActivityData::get().GetLimitActivityDataByID(ActivityType::TYPE_SEVENFESTIVAL);
    // The record gives the start time and the reply gives what was claimed; without both there is
    // nothing to judge by.
    if (!festival || !EventActivities::get()._sevenFestivalData) return false;
    const PlayerData& player = PlayerData::get();
    return any_of(SevenDaysTemplate::all(), [&](const SevenDaysTemplate& day) {
        // Each festival day is open for 24 hours from the start time, not from midnight. At 2.5
        // days after the start, day 3 has an age of half a day and is open, while day 2 has an age
        // of 1.5 days and is over.
        const std::int64_t age = Time::getTime() - festival->start_time() - (day.day - 1) * kSecondsPerDay;
        if (age < 0 || age > kSecondsPerDay || player.level < day.level) return false;
        const EventActivities::FestivalDay claimed = EventActivities::get().getSevenDayInfo(day.day);
        // The level tested above is needed for both gifts. The VIP level matters for the second
        // one alone, so a player without it still gets a dot for the normal gift.
        return !claimed.normal || (player.viplevel >= day.viplevel && !claimed.vip);
    });
}

bool hasSevenDayGoal() {
    for (const pb::NewUserSevenDate& day : EventActivities::get()._sevenDayDatas.newssersevendate()) {
        for (const pb::NewUserSevenInfo& tab : day.newsserseveninfo()) {
            for (const pb::NewUserSevenDetail& goal : tab.newusersevendetail()) {
                if (goal.getinfo() == EventActivities::kGoalClaimable) return true;
            }
        }
    }
    return false;
}

bool hasFreeShopRefresh() {
    // Without a reply from the shop there is no dot, unlike the discount shop below, which lights
    // it in that case.
    const auto& shop = ExchangeActivities::get()._LimitShopData;
    return shop && shop->refreshtimes() < kFreeShopRefreshes;
}

/// Each day starts with free refreshes, and the shop's state is not known before it is opened.
bool hasFreeDiscountRefresh() {
    const auto& shop = LA_CrazyDiscountData::get().getData();
    return !shop || shop->disrefreshtimes > 0 || shop->itemrefreshtimes > 0;
}

}  // namespace

bool LimitActivityManager::hasRedDot(int type) {
    return _clickList.contains(type) ? getIsHaveReward(type) : LimitActivityData::get().getActivityTips(type);
}

// Not const, because two cases change state on the way: hasCardToFlip stores the current day, and
// isFreeDrawDue sets an alarm. A type without a case has no dot.
bool LimitActivityManager::getIsHaveReward(int type) {
    const LuckActivities& luck = LuckActivities::get();
    const RechargeActivities& recharge = RechargeActivities::get();
    constexpr auto hasGift = &RechargeActivities::PackOffer::hasGift;
    switch (type) {
        case TYPE_CHALLENGE: return hasChallengeReward();
        case TYPE_SEVENFESTIVAL: return hasFestivalGift();
        case TYPE_SEVENDAY_ACT: return hasSevenDayGoal();

        case TYPE_CONTINUSOUS_RECHARGE: return hasStreakReward();
        case TYPE_RECHARGE_RETURN: return hasRechargeRebateTier();
        case TYPE_RECHARGE_REBATE: return hasCumulativeRechargeTier();
        case TYPE_SINGLE_RECHARGE: return any_of(recharge._singleRechargeData, hasGift);
        case TYPE_NEW_RECRUIT_CHARGE: return any_of(recharge._rechargeNewRecruitData, hasGift);
        case TYPE_DAILY_RECHARGE: return hasDailyRechargeGift();

        case TYPE_CONSUMBER_REBATE: return hasSpendingTier();
        case TYPE_REDPAPERFLY: return hasRedPacket();
        case TYPE_SHOP: return hasFreeShopRefresh();
        case TYPE_CRAZY_DISCOUNT: return hasFreeDiscountRefresh();

        case TYPE_CONTINUSOUS: return hasCardToFlip();
        case TYPE_LIMIT_TANK:
            // The field test must come first. An unset time would read as its default, normally 0,
            // and the draw would look long overdue before the server has said anything; the test
            // also keeps the alarm from being set on such a value.
            return luck._limitTankData.has_lastfreetime() && isFreeDrawDue(type, luck.getLimitTankFreeTime());
        case TYPE_LIMIT_CAPTAIN:
            return PlayerData::get().level >= kCaptainDrawDotLevel && luck._limitCaptainData.has_lastfreetime() &&
                   isFreeDrawDue(type, luck.getLimitCaptainFreeTime());
        case TYPE_SUPER_DOUBLE: return luck._superDobleFreeTimes > 0;
        case TYPE_WOLF_CAVE: return luck._wolfCaveFreeTimes > 0;
        case TYPE_TRUMPCAPTAIN: return luck._TrumpCaptainFreeTimes > 0;
        case TYPE_PARADETANK: return luck.getParadeData().freetimes() > 0;
        case TYPE_OPEN_FIRE:
            // Before the reply arrives getOpenFireVIPTimes returns the whole VIP allowance, so the
            // data is tested first. That count can also be negative, hence the comparison with 0
            // rather than a test for non-zero.
            return luck.getOpenFireData() && (luck.getOpenFireNormalTimes() > 0 || luck.getOpenFireVIPTimes() > 0);
        case TYPE_BIG_WHEEL: return hasWheelSpin();
        case TYPE_ARMOR_ARSENAL:
            return luck._arsenalData.inferiorgoodsnum() > 0 || BagData::get().getPropCountByID(kArsenalSupplies) > 0;
        case TYPE_WishingTree: return luck._wishingTreeFreeTimes > 0 || luck._wishingTreeHasReward;
        case TYPE_TreasureExchange: return luck._treasureExchangeCanGet;
        default: return false;
    }
}

// Works out the day of the flip, keeps it for onDseTurnover, then judges that day's card. When the
// activity has no record, the day stored last is used.
bool LimitActivityManager::hasCardToFlip() {
    if (const auto* flip = LimitActivityData::get().GetLimitActivityDataByID(TYPE_CONTINUSOUS)) {
        const auto age = static_cast<double>(Time::getTime() - flip->start_time());
        // The division is done in double so that a started day counts in full: 1.5 days after the
        // start is day 2. At the very second of the start it is day 0, for which there is no card.
        _turnOverCardCurDay = saturate(std::ceil(age / kSecondsPerDay));
    }
    const int day = _turnOverCardCurDay;
    const std::optional<pb::TurnoverCard> card = LuckActivities::get().GetTurnOverDataByDay(day);
    if (!card || card->reward()) return false;
    // On the last day or later, a positive multiplier with its reward untaken means that the prize
    // waits. This has no upper limit in days, whereas an unflipped card counts through day 8 only:
    // on day 9 a multiplier of 3 lights the dot and 0 does not.
    const bool finalPrizeWaits = day >= _laTurnOverMaxDay && card->number() > 0;
    // A digit card shows -1 until it is flipped; the multiplier comes as 0 or less until then.
    const bool unflipped = day < _laTurnOverMaxDay ? card->number() < 0 : card->number() <= 0;
    return finalPrizeWaits || (day <= _laTurnOverMaxDay && unflipped);
}

// Takes the seconds since the draw came due, negative while it is still to come. With -100 it
// returns false and sets the alarm for 103 seconds, when the posted event makes the dots be asked
// for again.
bool LimitActivityManager::isFreeDrawDue(int type, std::int64_t overdue) {
    if (overdue >= 0) return true;
    freeDrawAlarms_[type].set(static_cast<double>(kFreeDrawMargin - overdue),
                              [] { postEvent(event::UpdateLARedFlag{}); });
    return false;
}

}  // namespace zorvy
