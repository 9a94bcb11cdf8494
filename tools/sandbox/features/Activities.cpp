/*
 * Fills the saved records behind the activities and registers them for publishing.
 * `installActivities` ties the setup, the daily renewal and the recharge handling to their events,
 * and the handlers then change the shared `DseActivityData` through `flags`. Timed activities are
 * entries in a separate switch list, which are ended by moving their end time and stay in the
 * list.
 */
#include "tools/sandbox/features/Activities.h"

#include <chrono>

#include "protocol/activity_challenge.pb.h"
#include "protocol/activity_draw.pb.h"
#include "protocol/activity_exchange.pb.h"
#include "protocol/activity_luck.pb.h"
#include "protocol/activity_recharge.pb.h"
#include "protocol/activity_spending.pb.h"
#include "protocol/captain.pb.h"
#include "protocol/func_switch.pb.h"
#include "protocol/welfare.pb.h"
#include "tables/ProductTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Recharge.h"
#include "tools/sandbox/save/activities.pb.h"

namespace zorvy::sandbox {
namespace {

// The numbers are stored in saved switch entries, so changing one here cuts it off from entries
// saved earlier.
enum Group {
    LimitedShip = 4,
    SpendingRebate = 6,
    LuckyWheel = 12,
    Festival = 17,
    WorldBoss = 33,
    Invitations = 36,
    SuperMonthCard = 50
};
enum MonthClaim { CanSignIn = 1, NothingToClaim = 3 };

constexpr int kStandingDays = 5 * 365;
constexpr int kSignInCycle = 7;
constexpr int kSignInsAMonth = 25;
constexpr int kBothLoginGiftsTaken = 7;

// The digits after the leading 1 are the first-recharge tiers.
constexpr int kNoTierBought = 12222;
// Position by position after the leading 1, tiers 1 and 2 are '1', claimed, and tiers 3 and 4 are
// '2', not bought.
constexpr int kTwoTiersClaimed = 11122;
constexpr char kNotBought = '2';
constexpr char kClaimable = '0';

pb::DseActivityData& flags() {
    return saved<pb::DseActivityData>();
}

int currentMonth() {
    // `sys_days` counts from 1 January 1970, so `dayNumber` must do the same for the month to be
    // right.
    const std::chrono::year_month_day today{std::chrono::sys_days{std::chrono::days{dayNumber()}}};
    return static_cast<int>(unsigned{today.month()});
}

/// Every flag is written, since the client keeps the old value of one that a message leaves out.
void renewDailyRewards() {
    flags().set_oil_noon(false);
    flags().set_oil_evening(false);
    flags().set_oil_night(false);
    flags().set_vip(false);
    flags().set_start_today(false);
    flags().set_signin_received(false);
    // Seven sign-ins wrap to 0 and start a new cycle, while 3 stays 3. This happens at the
    // renewal, so a full count of 7 remains visible until then.
    flags().set_signin(flags().signin() % kSignInCycle);

    save::MonthSignIn& signIn = saved<save::MonthSignIn>();
    // Compared before the month is stored below; the other way round the monthly count would never
    // be reset.
    if (signIn.month() != currentMonth()) flags().set_monthsigntake(0);
    signIn.set_month(currentMonth());
    // Has to follow the reset above. With 24 sign-ins taken there is one left to claim, with 25
    // there is none.
    flags().set_monthsign_cantake(flags().monthsigntake() < kSignInsAMonth ? CanSignIn : NothingToClaim);
}

void setUpNewPlayer() {
    renewDailyRewards();
    flags().set_level(0);
    flags().set_start_received_days(0);
    flags().set_loginvip(0);
    flags().set_firstrechargerange(kNoTierBought);
    flags().set_firstrechargeversion(true);
    for (const int group : {WorldBoss, Invitations, SuperMonthCard}) switchOn(group, kStandingDays);
}

/// The veteran has a few of everything left to claim.
void setUpVeteran() {
    flags().set_signin(3);
    flags().set_level(70);
    flags().set_start_received_days(21);
    flags().set_monthsigntake(8);
    flags().set_growup(true);
    // Appends 1 to 6 without clearing, so it expects a list that has no payouts yet.
    for (int payout = 1; payout <= 6; ++payout) flags().add_growup_received(payout);
    flags().set_luxurygift(true);
    flags().set_loginvip(kBothLoginGiftsTaken);
    flags().set_have_recharge(true);
    flags().set_firstrechargerange(kTwoTiersClaimed);

    switchOn(LimitedShip, 3, "40200|60101|60102|172|1150");
    switchOn(SpendingRebate, 7, "1");
    switchOn(LuckyWheel, 5);
    switchOn(Festival, 7, "1");
    saved<pb::DseLimitTankData>().set_lastfreetime(now() - kDay);
    saved<pb::DseActiveTips>().set_limittank(true);
    saved<pb::DseActiveTips>().set_sevenday(true);
}

void earnFirstRechargeTier(const CashDataTemplate& product) {
    flags().set_have_recharge(true);
    std::string tiers = std::to_string(flags().firstrechargerange());
    const int tier = product.firstRecharge;
    // The tier is used as an index into the digits, where 0 is the leading 1 and so not a tier:
    // "12222" allows 1 to 4. A tier that is claimable or claimed already stays as it is, so buying
    // again does not reopen it.
    if (tier < 1 || tier >= std::ssize(tiers) || tiers[tier] != kNotBought) return;
    tiers[tier] = kClaimable;
    // For tier 3, 11122 becomes 11102. The leading 1 preserves a zero in the first tier, which
    // would be lost in a number: 12222 turns into 10222.
    flags().set_firstrechargerange(std::stoi(tiers));
}

template <class... Data>
void publishWhenAsked() {
    (publish<Data>(FirstPush::WhenAsked), ...);
}

}  // namespace

void switchOn(int group, int days, const std::string& parameters) {
    pb::DseFuncSwitch& switches = saved<pb::DseFuncSwitch>();
    // Adds an entry even if the group already has one running.
    pb::FuncSwitchData& record = *switches.add_funcswitch();
    // The size already includes the new entry, so ids start at 1. They stay unique because ended
    // entries are not removed.
    record.set_id(switches.funcswitch_size());
    record.set_enable(true);
    record.set_group(group);
    record.set_start_time(startOfDay());
    // Today counts as the first day: 3 days switched on at any hour of Monday end with the last
    // second of Wednesday.
    record.set_end_time(startOfDay() + days * kDay - 1);
    for (std::string* filter :
         {record.mutable_day(), record.mutable_channel(), record.mutable_region(), record.mutable_plat()}) {
        *filter = "-1";
    }
    record.set_para(parameters);
}

void switchOff(int group) {
    // An end one second ago fails the `end_time() >= now()` tests below, so the entry counts as
    // over at once.
    setTimeLeft(group, -1);
}

void switchAllOff() {
    for (pb::FuncSwitchData& record : *saved<pb::DseFuncSwitch>().mutable_funcswitch()) {
        // Entries that are already over keep their real end time.
        if (record.end_time() >= now()) record.set_end_time(now() - 1);
    }
}

void setTimeLeft(int group, int seconds) {
    for (pb::FuncSwitchData& record : *saved<pb::DseFuncSwitch>().mutable_funcswitch()) {
        // Applies to every entry of the group that is not over yet. One that has ended is not
        // revived, however many seconds are given; that takes a new `switchOn`.
        if (record.group() == group && record.end_time() >= now()) record.set_end_time(now() + seconds);
    }
}

void installActivities() {
    publish<pb::DseActivityData>();
    publish<pb::DseFuncSwitch>();
    publish<pb::DseActiveTips>();

    publishWhenAsked<pb::DseSuperExchangeData, pb::DseCaptainExchangeData, pb::DseBoxExchangeData,
                     pb::DseDailyRechargeExchangeData, pb::DseDiscountShopData>();
    publishWhenAsked<pb::DseRechargeEverydayData, pb::DseRechargeRewardData, pb::DseRechargeMannersData,
                     pb::DseSpecialSupplyData, pb::DseNewUserSpecialData, pb::DseDailyRechargeData,
                     pb::DseEveryDayChargeData>();
    publishWhenAsked<pb::DseCostRewardData, pb::DseCrazeDouble, pb::DseMoneyFlyData>();
    publishWhenAsked<pb::DseLimitTankData, pb::DseLimitCaptainData, pb::DseRealArsenalData, pb::DseTurnoverData,
                     pb::DseLuckyCatData, pb::DseLuckyWheelData, pb::DseTankFireData, pb::DseTankFireList>();
    publishWhenAsked<pb::DseSevenDaysData>();

    onNewPlayer(setUpNewPlayer);
    onVeteran(setUpVeteran);
    // The same function also opens `setUpNewPlayer`, so it must work on a fresh record as well as
    // on a used one.
    onNewDay(renewDailyRewards);
    onRecharge(earnFirstRechargeTier);
}

}  // namespace zorvy::sandbox
