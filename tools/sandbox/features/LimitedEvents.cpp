// The limited events: the challenge of the first week, the festival and server-open seven days and the power contest.
#include <algorithm>
#include <array>

#include "protocol/activity_challenge.pb.h"
#include "protocol/arena.pb.h"
#include "protocol/func_switch.pb.h"
#include "tables/EventActivityTables.h"
#include "tables/RankTypes.h"
#include "tables/RewardTables.h"
#include "tables/SevenDayTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Rankings.h"
#include "tools/sandbox/features/Stages.h"
#include "tools/sandbox/save/activities.pb.h"

namespace zorvy::sandbox {
namespace {

// The days are counted from the registration day as day 0, so claims run through day 6 and are
// refused from day 7 on.
constexpr int kChallengeDays = 7;

enum class ChallengeClaim { Done, NoSuchId, NotCleared, Taken, TooLate };

/// Only the claims are kept; the cleared stages come from the campaign.
pb::DseLimitFightData& challenge() {
    return saved<pb::DseLimitFightData>();
}

// Stages are compared by id: with stage 120 cleared last, goals on 110 and 120 count as cleared
// and one on 121 does not.
bool cleared(const LimitFightTemplate& goal) {
    return lastClearedStage() >= goal.stageId;
}

void describeChallenge(pb::DseLimitFightData& data) {
    data.CopyFrom(challenge());
    // The stages are worked out anew at each call, so the list follows the campaign; without the
    // clearing, stages held in the copied message would stand beside the new ones.
    data.clear_limitfightlist();
    for (const LimitFightTemplate& goal : LimitFightTemplate::all()) {
        if (cleared(goal)) data.add_limitfightlist(goal.stageId);
    }
}

// Nothing changes until all refusals are past. The deadline is tested before the stage, so a late
// request gets TooLate even for a goal that was not cleared. The received list is what stops a
// second claim of the same id.
ChallengeClaim claimChallenge(const pb::DceGetLimitFight& request, pb::DseGetLimitFight&) {
    const LimitFightTemplate* goal = LimitFightTemplate::find(request.id());
    if (!goal) return ChallengeClaim::NoSuchId;
    if (dayNumber() - dayNumber(player().regtime()) >= kChallengeDays) return ChallengeClaim::TooLate;
    if (!cleared(*goal)) return ChallengeClaim::NotCleared;
    if (std::ranges::count(challenge().recvedlist(), goal->id) > 0) return ChallengeClaim::Taken;
    challenge().add_recvedlist(goal->id);
    giveAll(giftRewards(goal->reward));
    return ChallengeClaim::Done;
}

// The festival seven days: today's gift and its VIP gift, once each.

enum class FestivalClaim { Done, Invalid, Taken, LevelTooLow, VipTooLow, Closed };

constexpr int kFestivalGroup = 17;

// Returns the first enabled record of the group whose span holds the present second, both ends
// included, or null when there is none. The pointer leads into the saved state, so use it before
// that list changes.
const pb::FuncSwitchData* runningSwitch(int group) {
    for (const pb::FuncSwitchData& record : saved<pb::DseFuncSwitch>().funcswitch()) {
        if (record.enable() && record.group() == group && record.start_time() <= now() && now() <= record.end_time())
            return &record;
    }
    return nullptr;
}

// Sets the flag of a day counted from 1 and tells whether it was still unset. An empty list and
// day 3 give false, false, true and the result true; a second call for day 3 changes nothing and
// returns false. A day below 1 would index before the list, so callers must rule it out.
template <class Flags>
bool takeFlag(Flags& flags, int day) {
    while (flags.size() < day) flags.Add(false);
    if (flags[day - 1]) return false;
    flags[day - 1] = true;
    return true;
}

FestivalClaim claimFestival(const pb::DceSevenDays& request, pb::DseSevenDays& reply) {
    reply.set_isvip(request.vip());
    const pb::FuncSwitchData* festival = runningSwitch(kFestivalGroup);
    if (!festival) return FestivalClaim::Closed;
    // These are spans of kDay from the start second, not calendar days: one hour after the start
    // is day 1, and 25 hours after it is day 2. runningSwitch has ruled out a start in the future,
    // so the day is at least 1.
    const int day = (now() - festival->start_time()) / kDay + 1;
    const SevenDaysTemplate* row = SevenDaysTemplate::find(day);
    // The table also bounds the festival: a day without a row is Invalid even while the switch
    // still runs.
    if (!row) return FestivalClaim::Invalid;
    if (player().level() < row->level) return FestivalClaim::LevelTooLow;
    if (request.vip() && player().viplevel() < row->viplevel) return FestivalClaim::VipTooLow;
    pb::DseSevenDaysData& flags = saved<pb::DseSevenDaysData>();
    // takeFlag marks as well as tests, so it must stay behind the level and VIP checks; placed
    // earlier, a refused request would use up the gift.
    const bool fresh =
        request.vip() ? takeFlag(*flags.mutable_viprewardlist(), day) : takeFlag(*flags.mutable_rewardlist(), day);
    if (!fresh) return FestivalClaim::Taken;
    giveAll(giftRewards(request.vip() ? row->vipreward : row->reward));
    return FestivalClaim::Done;
}

// The power contest: three tiers in each of its three phases, from the midnight of the server's opening.

enum class ContestClaim { Done, Ended, NotMet, Taken, WrongType, TooLow, Unknown };

constexpr int kContestPhases = 3;
constexpr int kContestTiers = 3;
// Indexed by phase - 1. All phases start together and differ in length, so the second ends first,
// after 3 days, then the third after 6 and the first after 7.
constexpr std::array kContestDays{7, 3, 6};
// The first table row of each phase, to which the tier's index is added: phase 1 uses rows 7 to 9,
// phase 2 rows 1 to 3 and phase 3 rows 4 to 6.
constexpr std::array kContestRows{7, 1, 4};
constexpr std::array kContestRankings{RANKLIST_TYPE::POWER, RANKLIST_TYPE::STAGE_STARS, RANKLIST_TYPE::ARENA};

ContestClaim claimContest(const pb::DceFightCompetitionAward& request, pb::DseFightCompetitionAward&) {
    const int phase = request.type();
    // The phase counts from 1 and the tier's index from 0. Both bounds must hold before the arrays
    // are read.
    if (phase < 1 || phase > kContestPhases) return ContestClaim::WrongType;
    if (request.index() < 0 || request.index() >= kContestTiers) return ContestClaim::Unknown;
    // The closing midnight itself is already too late. For a server opened at 15:00, phase 2
    // closes 57 hours later, as its three days begin at the midnight before the opening.
    if (now() >= startOfDay(player().serverstarttime()) + kContestDays[phase - 1] * kDay) return ContestClaim::Ended;
    const LimitRankPointsAwardTemplate* tier =
        LimitRankPointsAwardTemplate::find(kContestRows[phase - 1] + request.index());
    if (!tier) return ContestClaim::Unknown;
    // In the arena a smaller rank is better, so the tier's count is the worst rank that still
    // qualifies: a count of 10 accepts ranks 1 to 10, and a rank of 0 or less is refused. In the
    // other phases the count is the lowest score that will do.
    if (phase == 3) {
        const int rank = saved<pb::DseArenaData>().rank();
        if (rank <= 0 || rank > tier->count) return ContestClaim::TooLow;
    } else if (rankingScore(kContestRankings[phase - 1]) < tier->count) {
        return ContestClaim::TooLow;
    }
    pb::DseFightCompetitionData& taken = saved<pb::DseFightCompetitionData>();
    auto* flags = phase == 1   ? taken.mutable_poweraward()
                  : phase == 2 ? taken.mutable_staraward()
                               : taken.mutable_arenaaward();
    if (!takeFlag(*flags, request.index() + 1)) return ContestClaim::Taken;
    giveAll(giftRewards(tier->gift));
    return ContestClaim::Done;
}

// The server-open seven days: the goals of each day reached since registration, and the offer of today.

enum class SevenDayResult { Done, TooRecent, VipTooLow, ShortOfDiamonds, Bought, NotClaimable, Claimed };

enum GoalKind { DaysLoggedIn = 1, CommanderLevel = 2 };

save::SevenDayTaken& sevenDayTaken() {
    return saved<save::SevenDayTaken>();
}

// Calendar days with the registration day as the first: registered on day 100, a player has
// reached 3 on day 102. The result is not capped at seven.
int daysReached() {
    return 1 + dayNumber() - dayNumber(player().regtime());
}

/// Only the days logged in and the level count; the other goals stay at nothing.
int progressOf(const SevenDayEventTemplate& goal) {
    switch (goal.groupid) {
        case DaysLoggedIn: return daysReached();
        case CommanderLevel: return player().level();
        default: return 0;
    }
}

bool taken(const google::protobuf::RepeatedField<int>& list, int id) {
    return std::ranges::count(list, id) > 0;
}

// Gives 0 while short of the target, 1 when ready to claim and 2 once claimed. The claim is tested
// first, so a claimed goal does not turn ready again.
int goalState(const SevenDayEventTemplate& goal) {
    if (taken(sevenDayTaken().claimed(), goal.id)) return 2;
    return progressOf(goal) >= goal.target() ? 1 : 0;
}

// Sorts the flat goal table into days and, within them, tabs. Both day and mark count from 1 and
// serve as positions, so gaps are filled with empty entries: a goal of day 2 and mark 3 goes to
// day entry 1, tab entry 2.
void listSevenDays(pb::DseNewUserSevenData& week) {
    const int reached = daysReached();
    for (const SevenDayEventTemplate& goal : SevenDayEventTemplate::all()) {
        if (goal.day > reached || goal.day > 7) continue;
        while (week.newssersevendate_size() < goal.day) week.add_newssersevendate();
        pb::NewUserSevenDate& day = *week.mutable_newssersevendate(goal.day - 1);
        day.set_days(goal.day);
        day.set_canbuyshop(!taken(sevenDayTaken().bought(), goal.day));
        while (day.newsserseveninfo_size() < goal.mark) day.add_newsserseveninfo();
        pb::NewUserSevenInfo& tab = *day.mutable_newsserseveninfo(goal.mark - 1);
        tab.set_type(goal.groupid);
        pb::NewUserSevenDetail& detail = *tab.add_newusersevendetail();
        detail.set_eventid(goal.id);
        // As far as the goal, which a progress past it has reached all the same.
        detail.set_nowper(std::min(progressOf(goal), goal.target()));
        detail.set_getinfo(goalState(goal));
    }
}

/// The goal's place in its tab, as the list above orders them.
int placeInTab(const SevenDayEventTemplate& goal) {
    // Counts the goals of the same day and tab down to and including this one, so the first has
    // place 1. Table order decides the place, and claimSevenDay refuses an index that differs from
    // it.
    int place = 0;
    for (const SevenDayEventTemplate& other : SevenDayEventTemplate::all()) {
        if (other.day == goal.day && other.mark == goal.mark) ++place;
        if (other.id == goal.id) return place;
    }
    return 0;
}

SevenDayResult claimSevenDay(const pb::DcegetSevenAward& request, pb::DsegetSevenAward&) {
    const SevenDayEventTemplate* goal = SevenDayEventTemplate::find(request.eventid());
    if (!goal || goal->day > daysReached() || placeInTab(*goal) != request.indexnum()) {
        return SevenDayResult::NotClaimable;
    }
    // daysReached keeps growing after the week, so the test of the goal's day alone would leave
    // the goals open for good.
    if (dayNumber() - dayNumber(player().regtime()) >= 7) return SevenDayResult::NotClaimable;
    const int state = goalState(*goal);
    if (state == 2) return SevenDayResult::Claimed;
    if (state != 1) return SevenDayResult::NotClaimable;
    sevenDayTaken().add_claimed(goal->id);
    giveAll(giftRewards(goal->giftid));
    return SevenDayResult::Done;
}

SevenDayResult buySevenDay(const pb::DceBuySpecial& request, pb::DseBuySpecial&) {
    const SevenDayShopTemplate* offer = SevenDayShopTemplate::find(request.buydays());
    // An offer is for sale on its own day alone; a missed one cannot be bought later.
    if (!offer || request.buydays() != daysReached()) return SevenDayResult::NotClaimable;
    if (taken(sevenDayTaken().bought(), offer->id)) return SevenDayResult::Bought;
    if (player().viplevel() < offer->vip) return SevenDayResult::VipTooLow;
    // pay comes after the other refusals because it takes the diamonds: a refusal behind it would
    // cost the player the price.
    if (!pay(diamonds(offer->charge))) return SevenDayResult::ShortOfDiamonds;
    sevenDayTaken().add_bought(offer->id);
    const Rewards goods = giftRewards(offer->giftid);
    if (!goods.empty()) give(goods.front());
    return SevenDayResult::Done;
}

}  // namespace

void installLimitedEvents() {
    publishView<pb::DseLimitFightData>(describeChallenge, FirstPush::WhenAsked);
    handle(claimChallenge);
    handle(claimFestival);
    // Every phase's flags go out, false ones included, as the client takes a state without star flags for all claimed.
    publishView<pb::DseFightCompetitionData>(
        [](pb::DseFightCompetitionData& data) {
            // The lists are lengthened in a copy, so the saved ones stay as long as takeFlag made
            // them.
            data = saved<pb::DseFightCompetitionData>();
            for (auto* flags : {data.mutable_poweraward(), data.mutable_staraward(), data.mutable_arenaaward()}) {
                while (flags->size() < kContestTiers) flags->Add(false);
            }
        },
        FirstPush::WhenAsked);
    handle(claimContest);
    publishView<pb::DseNewUserSevenData>(listSevenDays);
    handle(claimSevenDay);
    handle(buySevenDay);
}

}  // namespace zorvy::sandbox
