// The welfare centre's claims, the growth plan and the invitations. Activities.cpp keeps and renews the flags.

#include "protocol/invite_code.pb.h"
#include "protocol/system.pb.h"
#include "protocol/welfare.pb.h"
#include "tables/PlayerTables.h"
#include "tables/RewardTables.h"
#include "tables/SettingTables.h"
#include "tables/WelfareTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Bonuses.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/save/activities.pb.h"

namespace zorvy::sandbox {
namespace {

// The ids by which a request names its claim, running from 1 to 12. A new entry belongs at the
// end, or those after it would be renumbered.
enum Activity {
    NoonOil = 1,
    EveningOil,
    SignIn,
    LevelReward,
    VipReward,
    ServerOpening,
    FirstRecharge,
    MonthlySignIn,
    GrowthPlan,
    NextDayShip,
    LoginVipPoints,
    NightOil
};
// Numbered from 0 in this order, and returned by the claim handlers. In `NotRecharged` and
// `LevelTooLow` the player can still qualify later; `Claimed` also answers when a series has run
// out.
enum class Claim { Done, Claimed, NotNow, LevelTooLow, NotRecharged, Unknown, NotBought };
// The states of the monthly sign-in flag: a day is open, its second half is open, or there is
// nothing until the flag changes.
enum MonthClaim { CanSignIn = 1, CanTopUp, NothingToClaim };

constexpr int kHandOutOil = 60;
constexpr int kOilWindowHours = 2;
constexpr int kPlanPrice = 588;
constexpr int kPlanVipLevel = 3;

pb::DseActivityData& flags() {
    return saved<pb::DseActivityData>();
}

int handOutOil() {
    return kHandOutOil + rankRight(MilitaryRight::DailyOil);
}

// Serves all three windows, with `mark` naming the setter of the one claimed. The hour is counted
// in whole hours from midnight, so a window from 12 covers 12:00 to 13:59 and is shut at 14:00.
// The hour is checked before the flag, so outside the window the answer is `NotNow` even if the
// oil was taken.
Claim claimOil(int firstHour, bool taken, void (pb::DseActivityData::*mark)(bool), Rewards& rewards) {
    const int hour = (now() - startOfDay()) / (kDay / 24);
    if (hour < firstHour || hour >= firstHour + kOilWindowHours) return Claim::NotNow;
    if (taken) return Claim::Claimed;
    (flags().*mark)(true);
    rewards = {{RewardKind::Oil, 0, handOutOil()}};
    return Claim::Done;
}

Claim claimSignIn(Rewards& rewards) {
    if (flags().signin_received()) return Claim::Claimed;
    flags().set_signin_received(true);
    // Steps to the next day and wraps after the last row: with seven rows, 6 becomes 7 and 7
    // becomes 1. The reward is read from the new value, so this must come first.
    flags().set_signin(flags().signin() % SignInRewardTemplate::rowCount() + 1);
    rewards = giftRewards(SignInRewardTemplate::findOrBlank(flags().signin()).reward_1);
    return Claim::Done;
}

// Pays one rung a call, the first above the level last claimed, and relies on the rows rising by
// level. With rungs at 10, 20 and 30, 10 claimed and the player at 35, two calls pay 20 and 30 and
// a third finds nothing.
Claim claimLevelReward(Rewards& rewards) {
    for (const LevelRewardTemplate& rung : LevelRewardTemplate::all()) {
        if (rung.level <= flags().level()) continue;
        if (rung.level > player().level()) return Claim::LevelTooLow;
        flags().set_level(rung.level);
        rewards = giftRewards(rung.reward_1);
        return Claim::Done;
    }
    return Claim::Claimed;
}

Claim claimVipReward(Rewards& rewards) {
    // The gift is looked up by the exact VIP level. One flag covers all levels, so a rise after a
    // claim opens no second gift while the flag is set.
    const VipRewardTemplate* gift = VipRewardTemplate::find(player().viplevel());
    if (!gift) return Claim::NotRecharged;
    if (flags().vip()) return Claim::Claimed;
    flags().set_vip(true);
    rewards = giftRewards(gift->reward_1);
    return Claim::Done;
}

Claim claimServerOpening(Rewards& rewards) {
    // The days follow on from the number received, whatever the date, so a missed day only delays
    // the rest. Running past the last row counts as claimed.
    const MonthRewardTemplate* gift = MonthRewardTemplate::find(flags().start_received_days() + 1);
    if (!gift || flags().start_today()) return Claim::Claimed;
    flags().set_start_today(true);
    flags().set_start_received_days(gift->day);
    rewards = giftRewards(gift->reward_1);
    return Claim::Done;
}

/// The reset offer is never on here.
Claim claimFirstRecharge(int tier, Rewards& rewards) {
    // Each tier's state is a decimal digit behind a leading one, which keeps zeros from being
    // lost: 2 is not recharged, 1 is claimed, and 0 is open. From 1022, claiming tier 1 gives
    // 1122, while tier 2 is refused.
    std::string tiers = std::to_string(flags().firstrechargerange());
    if (tier < 1 || tier >= std::ssize(tiers) || tiers[tier] == '2') return Claim::NotRecharged;
    if (tiers[tier] == '1') return Claim::Claimed;
    tiers[tier] = '1';
    flags().set_firstrechargerange(std::stoi(tiers));
    // True once no digit other than 1 remains, that is, when every tier has been claimed.
    flags().set_first_recharge(tiers.find_first_not_of('1') == std::string::npos);
    rewards = giftRewards(FirstRechargeTemplate::findOrBlank(tier).gift);
    return Claim::Done;
}

const MonthSignInTemplate* monthDay(int index) {
    const auto days = MonthSignInTemplate::where(&MonthSignInTemplate::month, saved<save::MonthSignIn>().month());
    const auto day = std::ranges::find(days, index, &MonthSignInTemplate::index);
    return day == days.end() ? nullptr : *day;
}

Claim claimMonthlySignIn(Rewards& rewards) {
    const bool topUp = flags().monthsign_cantake() == CanTopUp;
    // A top-up pays the day last taken once more, and a sign-in takes the next. After day 4, a
    // top-up looks up 4 and a sign-in 5.
    const MonthSignInTemplate* day = monthDay(flags().monthsigntake() + (topUp ? 0 : 1));
    if (!day || flags().monthsign_cantake() == NothingToClaim) return Claim::Claimed;
    const bool vipTooLow = player().viplevel() < day->vip_level;
    rewards = {day->reward()};
    // On a day with a VIP level, a player who has that level gets double at once. Others get the
    // single amount now and the rest by top-up: 100 together, or 50 and later 50.
    if (!topUp && day->vip_level > 0 && !vipTooLow) rewards.front().count *= 2;
    // Remembers the unpaid half for `offerTopUp`. A top-up taken at the needed level clears it, so
    // that it is not offered again.
    saved<save::MonthSignIn>().set_double_owed(vipTooLow);
    flags().set_monthsigntake(day->index);
    flags().set_monthsign_cantake(NothingToClaim);
    return Claim::Done;
}

// Runs at each recompute, so that a rise in VIP level on the same day opens the second half.
void offerTopUp() {
    if (!saved<save::MonthSignIn>().double_owed()) return;
    const MonthSignInTemplate* day = monthDay(flags().monthsigntake());
    if (day && player().viplevel() >= day->vip_level) flags().set_monthsign_cantake(CanTopUp);
}

Claim claimPayout(int id, Rewards& rewards) {
    const GrowUpPlanTemplate* payout = GrowUpPlanTemplate::find(id);
    if (!payout) return Claim::NotNow;
    if (!flags().growup()) return Claim::NotBought;
    // Payouts are recorded by id, so they can be claimed in any order, but each only once.
    if (std::ranges::count(flags().growup_received(), id) > 0) return Claim::Claimed;
    if (player().level() < payout->level) return Claim::LevelTooLow;
    flags().add_growup_received(id);
    rewards = {diamonds(payout->cash)};
    return Claim::Done;
}

Claim claimNextDayShip(Rewards& rewards) {
    if (flags().luxurygift()) return Claim::Claimed;
    // A player registered since today's midnight has to wait for the next one, however few hours
    // that is.
    if (player().regtime() >= startOfDay()) return Claim::NotNow;
    flags().set_luxurygift(true);
    rewards = {{RewardKind::Tank, GlobalConfTemplate::valueOf(GlobalConf::NextDayGiftShip), 1}};
    return Claim::Done;
}

// The days after the registration day's midnight at which each gift opens, as the client counts down to them: the
// first at the next midnight, the second a week after it. The table's day is the flag a claim leaves, not this wait.
int vipGiftWaitDays(const LoginVipTemplate& gift) {
    return gift.index == 1 ? 1 : 7;
}

Claim claimVipPoints(Rewards& rewards) {
    for (const LoginVipTemplate& gift : LoginVipTemplate::all()) {
        if (gift.day <= flags().loginvip()) continue;
        // For a wait of 7 the registration must lie before the midnight six days ago. Someone who
        // registers at any hour on a Monday can therefore claim from the start of the next Monday.
        // The wait of 1 compares with today's midnight.
        if (player().regtime() >= startOfDay() - (vipGiftWaitDays(gift) - 1) * kDay) return Claim::NotNow;
        flags().set_loginvip(gift.day);
        rewards = {{RewardKind::VipPoint, 0, gift.vipexp}};
        return Claim::Done;
    }
    return Claim::Claimed;
}

/// Marks the reward as taken, and says what it is.
Claim take(const pb::DceActivity& request, Rewards& rewards) {
    using Flags = pb::DseActivityData;
    // `type` matters for two claims only: it is the tier of the first recharge and the payout of
    // the growth plan.
    switch (request.id()) {
        case NoonOil: return claimOil(12, flags().oil_noon(), &Flags::set_oil_noon, rewards);
        case EveningOil: return claimOil(18, flags().oil_evening(), &Flags::set_oil_evening, rewards);
        case NightOil: return claimOil(21, flags().oil_night(), &Flags::set_oil_night, rewards);
        case SignIn: return claimSignIn(rewards);
        case LevelReward: return claimLevelReward(rewards);
        case VipReward: return claimVipReward(rewards);
        case ServerOpening: return claimServerOpening(rewards);
        case FirstRecharge: return claimFirstRecharge(request.type(), rewards);
        case MonthlySignIn: return claimMonthlySignIn(rewards);
        case GrowthPlan: return claimPayout(request.type(), rewards);
        case NextDayShip: return claimNextDayShip(rewards);
        case LoginVipPoints: return claimVipPoints(rewards);
        default: return Claim::Unknown;
    }
}

Claim claim(const pb::DceActivity& request, pb::DseActivity& reply) {
    Rewards rewards;
    const Claim code = take(request, rewards);
    // On a refusal the rewards are still empty, and the reply carries an empty drop list beside
    // the code.
    giveAll(rewards, *reply.mutable_droplist());
    return code;
}

enum class PlanPurchase { Done, BoughtAlready, VipTooLow, ShortOfDiamonds };

PlanPurchase buyPlan(const pb::DceBuyGrowUp&, pb::DseBuyGrowUp&) {
    if (flags().growup()) return PlanPurchase::BoughtAlready;
    if (player().viplevel() < kPlanVipLevel) return PlanPurchase::VipTooLow;
    // Paying comes after the other checks, so a refusal for them costs nothing, and the flag is
    // set only once the price is paid.
    if (!pay(diamonds(kPlanPrice))) return PlanPurchase::ShortOfDiamonds;
    flags().set_growup(true);
    return PlanPurchase::Done;
}

Claim rewardRating(const pb::DceFiveStarJudge&, pb::DseFiveStarJudge&) {
    if (flags().fivestar()) return Claim::Claimed;
    flags().set_fivestar(true);
    give(diamonds(100));
    return Claim::Done;
}

// Has no reply of its own: the record pushed to the client is the answer, and asking again yields
// the same code.
void issueInviteCode(const pb::DceRecruitInviateCode&) {
    saved<pb::DseRecruitData>().set_invitecode("HZ7K2M");
    resend<pb::DseRecruitData>();
}

// Success is 6 here, not 0 as in `Claim`.
enum class Exchange { Done = 6, ShortOfPoints, DoneAlready };

Exchange exchangePoints(const pb::DceRecruitExchange& request, pb::DseRecruitRet&) {
    pb::DseRecruitData& invitations = saved<pb::DseRecruitData>();
    const InvitersPointsRewardTemplate* tier = InvitersPointsRewardTemplate::find(request.index());
    // An unknown tier and the row with id 0 get the same answer as one already exchanged.
    if (!tier || tier->id == 0 || std::ranges::count(invitations.exchanges(), tier->id) > 0)
        return Exchange::DoneAlready;
    if (invitations.points() < tier->point) return Exchange::ShortOfPoints;
    invitations.set_points(invitations.points() - tier->point);
    invitations.add_exchanges(tier->id);
    giveAll(giftRewards(tier->reward));
    return Exchange::Done;
}

}  // namespace

void installWelfare() {
    publish<pb::DseRecruitData>();
    handle(claim);
    handle(buyPlan);
    handle(rewardRating);
    handle(issueInviteCode);
    handle(exchangePoints);

    onRecompute(offerTopUp);
    // A second half not collected by the end of the day lapses.
    onNewDay([] { saved<save::MonthSignIn>().set_double_owed(false); });
    onVeteran([] {
        pb::DseRecruitData& invitations = saved<pb::DseRecruitData>();
        invitations.set_invitorscount(3);
        invitations.set_points(35);
        // The first tier counts as exchanged already, so the veteran's list shows both taken and
        // open ones.
        invitations.add_exchanges(1);
    });
}

}  // namespace zorvy::sandbox
