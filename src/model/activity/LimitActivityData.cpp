/*
 * Turns the server's list of switch records into the map of activities that are open for this
 * player's client. A switch message is stored whole and the map emptied; a delayed rebuild then
 * filters the stored list and announces the result. The same rebuild runs on a change of day and
 * on a click update, without a new message. Lookups read the map, while settledRecord() and
 * isGroupScheduledNow() can go to the stored list and so also answer during the delay.
 */
#include "model/activity/LimitActivityData.h"

#include <algorithm>

#include "base/Log.h"
#include "core/Lang.h"
#include "core/Platform.h"
#include "core/Scheduler.h"
#include "core/ServerConfig.h"
#include "core/Utils.h"
#include "core/events/AppEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "model/activity/ActivityData.h"
#include "model/activity/EventActivities.h"
#include "model/activity/ExchangeActivities.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/LuckActivities.h"
#include "model/activity/RechargeActivities.h"
#include "model/activity/SpendingActivities.h"
#include "model/player/Lookup.h"
#include "model/player/PlayerData.h"

namespace zorvy {
namespace {

constexpr double kRebuildDelay = 0.5;
// As a region, platform, channel or day filter, this text lets everyone through.
constexpr std::string_view kForAll = "-1";
constexpr int kDoubleDropsLevel = 15;
constexpr int kDoubleExperienceLevel = 6;

/// The groups that may open. Records of any other only reach the features that read the whole list: the modes that
/// have entries of their own, such as the quiz and the tournaments, keep their schedules there.
bool isActivityGroup(int group) {
    return (group >= ActivityType::TYPE_CRAZYDOUBLE && group <= ActivityType::TYPE_DAILY_RECHARGE) ||
           isOneOf(group, {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 17, 18, 20, 21, 23, 27, 28, 29, 105});
}

// Compares whole numbers, so "1|3" lists 3 but not 13. A missing number equals none of them and
// passes only with "-1".
bool lists(const std::string& numbers, std::optional<int> number) {
    return numbers == kForAll || std::ranges::count(LimitActivityData::turnStrToTabel(numbers), number) > 0;
}

// Both ends of the period count as inside. The day is a string of weekday digits: "135" matches on
// weekdays 1, 3 and 5. The test for "-1" is needed because the digit search alone would accept it
// on weekday 1 only.
bool isInPeriod(const pb::FuncSwitchData& record) {
    const std::int64_t now = Time::getTime();
    if (now < record.start_time() || now > record.end_time()) return false;
    const char today = static_cast<char>('0' + Time::getWeekday());
    return !record.has_day() || record.day() == kForAll || record.day().find(today) != std::string::npos;
}

bool isForThisClient(const pb::FuncSwitchData& record) {
    const Platform& platform = Platform::get();
    // The Windows platform skips the channel filter, but the region and platform filters still
    // apply to it.
    return (isOneOf<std::string_view>(record.channel(), {kForAll, "1", "2"}) || platform.isWindow()) &&
           (!record.has_region() || lists(record.region(), ServerConfig::get().REGION)) &&
           lists(record.plat(), platform.CHANNEL);
}

// Two types are named by the first part of their `para` as well: "2|5" looks for the group's key
// with "_2" added. Without such a text the group's own name is used, and without that the group
// number.
std::string recordName(const pb::FuncSwitchData& record) {
    const std::string key = fmt::format("limitActivity_name_{}", record.group());
    if (isOneOf(record.group(), {ActivityType::TYPE_WishingTree, ActivityType::TYPE_TreasureExchange})) {
        const std::string variantKey = fmt::format("{}_{}", key, split(record.para(), '|').front());
        if (hasLang(variantKey)) return getLang(variantKey);
    }
    return hasLang(key) ? getLang(key) : std::to_string(record.group());
}

}  // namespace

void LimitActivityData::init() {
    registerNetListener(&LimitActivityData::onDseFuncSwitch);
    registerNetListener(&LimitActivityData::onActiveTips);
    registerEventListener<event::LimitActivity_ClickUpdate>([this] { refreshOpenData(); });
    // Period and weekday are checked against the clock only during a rebuild, so a new day needs
    // one even when the list is unchanged.
    registerEventListener<event::Another_Day>([this] { refreshOpenData(); });
    registerEventListener<event::Another_Day_ClearActivityClick>(
        [] { LimitActivityManager::get()._clickList.clear(); });

    ExchangeActivities::get().init();
    RechargeActivities::get().init();
    SpendingActivities::get().init();
    LuckActivities::get().init();
    EventActivities::get().init();
}

void LimitActivityData::onDseFuncSwitch(const pb::DseFuncSwitch& switches) {
    _pkgData = switches;
    _switchData.clear();
    // Both flags are set before the event goes out, so that a listener asking settledRecord() is
    // sent to the new list and not to the emptied map.
    rebuildPending_ = true;
    switchesHeard_ = true;
    postEvent(event::FunctionSwitch{&_pkgData});
    Scheduler::get().scheduleOnce([this] { refreshOpenData(); }, kRebuildDelay);
}

void LimitActivityData::refreshOpenData() {
    _switchData.clear();
    for (const pb::FuncSwitchData& record : _pkgData.funcswitch()) {
        if (record.enable() && !isActivityGroup(record.group())) {
            logDebug("LimitActivityData isActivity group is Not Add {}", record.group());
        }
        // When several open records share a group, the last in the list wins. settledRecord()
        // follows the same rule and must keep to it.
        if (judgeLimitActityIsOpen(record)) _switchData[record.group()] = record;
    }
    // Cleared before the event, so that its listeners already find the switches settled. Any
    // rebuild ends the wait, not just the delayed one.
    rebuildPending_ = false;
    postEvent(event::LimitActivity_UpdateData{});
    ActivityData::get().onOpenInviteFriend();
}

bool LimitActivityData::judgeLimitActityIsOpen(const pb::FuncSwitchData& record) {
    return record.enable() && isActivityGroup(record.group()) && isInPeriod(record) && isForThisClient(record);
}

// Judged against the clock at each call, unlike the map, which keeps the outcome of its last
// rebuild.
bool LimitActivityData::isGroupScheduledNow(int group) const {
    return std::ranges::any_of(_pkgData.funcswitch(), [group](const pb::FuncSwitchData& record) {
        return record.group() == group && record.enable() && isInPeriod(record) && isForThisClient(record);
    });
}

const pb::FuncSwitchData* LimitActivityData::GetLimitActivityDataByID(int type) const {
    const auto found = _switchData.find(type);
    return found == _switchData.end() ? nullptr : &found->second;
}

// The pointer leads into the map or, while a rebuild is pending, into the stored message, so
// compare records by content and not by address.
const pb::FuncSwitchData* LimitActivityData::settledRecord(int type) const {
    if (!rebuildPending_) return GetLimitActivityDataByID(type);
    const pb::FuncSwitchData* last = nullptr;
    for (const pb::FuncSwitchData& record : _pkgData.funcswitch()) {
        if (record.group() == type && judgeLimitActityIsOpen(record)) last = &record;
    }
    return last;
}

std::optional<int> LimitActivityData::numericParameter(int type) const {
    const pb::FuncSwitchData* record = GetLimitActivityDataByID(type);
    if (!record || !toNumber(record->para())) return std::nullopt;
    return checkint(record->para());
}

std::vector<int> LimitActivityData::turnStrToTabel(std::string_view text) {
    return splitNumbers(text, '|');
}

// The id is the record's place in the last message, counted from 1: id 1 is index 0, and with 20
// records id 21 comes back as text.
std::string LimitActivityData::GetLimitActivityNameByActivityID(int recordId) const {
    if (recordId < 1 || recordId > _pkgData.funcswitch_size()) return std::to_string(recordId);
    return recordName(_pkgData.funcswitch(recordId - 1));
}

std::string LimitActivityData::GetLimitActivityNameByGroup(int group) const {
    const pb::FuncSwitchData* record = GetLimitActivityDataByID(group);
    return record ? recordName(*record) : std::to_string(group);
}

// Drops take precedence over experience. With both running, level 20 gets Drops, level 10 gets
// Experience and level 5 gets nothing. Check `running` before `kind`, because an empty result also
// carries Drops.
LimitActivityData::CampaignDouble LimitActivityData::getCampaignDoubleStartAndType() const {
    const LimitActivityManager& hub = LimitActivityManager::get();
    const int level = PlayerData::get().level;
    if (level >= kDoubleDropsLevel && hub.isRunning(TYPE_DOUBLE_Campaign)) return {true, CampaignDouble::Drops};
    if (level < kDoubleExperienceLevel) return {};
    if (hub.isRunning(TYPE_DOUBLE_Exp)) return {true, CampaignDouble::Experience};
    if (hub.isRunning(TYPE_NEW_RECRUIT_CHARGE)) return {true, CampaignDouble::RecruitExperience};
    return {};
}

}  // namespace zorvy
