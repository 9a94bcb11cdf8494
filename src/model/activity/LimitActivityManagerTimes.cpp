// When each activity ends.
#include "model/activity/LimitActivityManager.h"

#include "model/activity/ActivityData.h"
#include "model/activity/ExchangeActivities.h"
#include "model/activity/LimitActivityData.h"
#include "model/player/Lookup.h"
#include "model/player/PlayerData.h"
#include "tables/EventActivityTables.h"

namespace zorvy {
namespace {

// Stored as an end time it lies far in the past, so the seconds left come out well below 0.
constexpr std::int64_t kOver = -1;

// These are values of `loginvip` in the server's flags, not a running count.
enum LoginVipStage { NothingTaken = 0, FirstTaken = 2, BothTaken = 7 };
constexpr int kSecondVipGiftDays = 7;

// The windows start at this midnight, so the day of registration counts as a full day: whoever
// registers at 23:00 has one hour of it left.
std::int64_t registrationMidnight() {
    return LimitActivityManager::getToday0ClockTime(PlayerData::get().regtime);
}

bool serverHasPowerContest() {
    const std::int64_t opening = PlayerData::get().serverstarttime;
    return opening > 0 && opening >= Time::dateToTime(LimitRankPointsAwardTemplate::findOrBlank(1).data);
}

// The records of these switch groups arrive in the same list as the activities and must not get an
// end time here.
bool belongsToAnotherFeature(int group) {
    return isOneOf(
        group, {SwitchGroup::FiveStar, SwitchGroup::WorldBoss, SwitchGroup::InviteFriend, SwitchGroup::SuperMonthCard});
}

}  // namespace

std::int64_t LimitActivityManager::GetLaCDByID(int type) const {
    const auto end = _laCDList.find(type);
    // At the exact end this gives 0, which isRunning already takes as over.
    return end == _laCDList.end() ? kOver : end->second - Time::getTime();
}

std::int64_t LimitActivityManager::getToday0ClockTime(std::int64_t time) {
    // For 15:30:00 it takes off 55800 seconds.
    return time - Time::GetDateFormat(time).secondOfDay();
}

std::int64_t LimitActivityManager::getFightRankTimeByTpye(int phase) {
    // The three phases are all measured from the same opening midnight, not one after the other.
    // An unknown phase has length 0 and returns 0, which means over.
    const int length = nthOr(phase, {TIME_CHALLENGE, 3 * kSecondsPerDay, 6 * kSecondsPerDay}, 0);
    return length == 0 ? 0 : getToday0ClockTime(PlayerData::get().serverstarttime) + length - Time::getTime();
}

// No entry is ever removed, so an activity whose switch closes early runs on to the end that it had.
void LimitActivityManager::calculateEndTimes() {
    if (serverHasPowerContest()) {
        _laCDList[TYPE_FIGHT_RANK] = getToday0ClockTime(PlayerData::get().serverstarttime) + TIME_CHALLENGE;
    }
    // Must come before the recruit privilege's end is worked out below. While the length is still
    // 0, that end is the registration midnight itself, so the privilege counts as over.
    if (const pb::DseActivityData& flags = ActivityData::get()._dataFlag; flags.has_newuserspecial()) {
        TIME_SEVEN_RECRUIT = std::int64_t{flags.newuserspecial()} * kSecondsPerDay;
    }
    const std::int64_t registered = registrationMidnight();
    _laCDList[TYPE_CHALLENGE] = registered + TIME_CHALLENGE;
    _laCDList[TYPE_CONTINUSOUS_RECHARGE] = registered + TIME_CONTINUSOUS_RECHARGE;
    _laCDList[TYPE_RECHARGE_RETURN] = registered + TIME_RECHARGE_RETURN;
    _laCDList[TYPE_NEW_RECRUIT_CHARGE] = registered + TIME_SEVEN_RECRUIT;
    _laCDList[TYPE_SEVENDAY_ACT] = registered + TIME_SEVENDAY_ACT;
    updateGiveVipTime();
    ExchangeActivities::get().saveShopSaleData();

    // Runs last, so a record's own end time replaces one worked out above for the same type.
    for (const auto& [group, record] : LimitActivityData::get().GetLimitActivityData()) {
        if (!belongsToAnotherFeature(group)) _laCDList[group] = record.end_time();
    }
}

void LimitActivityManager::updateGiveVipTime() {
    const pb::DseActivityData& flags = ActivityData::get()._dataFlag;
    if (!flags.has_loginvip()) return;
    switch (flags.loginvip()) {
        // The first gift opens at the midnight after registration, the second at the start of the
        // eighth day.
        case NothingTaken: return setLaCDByID(TYPE_GIVE_VIP, registrationMidnight() + kSecondsPerDay);
        case FirstTaken:
            return setLaCDByID(TYPE_GIVE_VIP, registrationMidnight() + kSecondVipGiftDays * kSecondsPerDay);
        case BothTaken: return setLaCDByID(TYPE_GIVE_VIP, kOver);
        default: return;
    }
}

bool LimitActivityManager::getLoginRewardVisible() const {
    // The entry outlives the activity's end by one day, unless the gift has been taken.
    return GetLaCDByID(TYPE_LOGIN_REWARD) + kSecondsPerDay > 0 && !ActivityData::get()._dataFlag.luxurygift();
}

}  // namespace zorvy
