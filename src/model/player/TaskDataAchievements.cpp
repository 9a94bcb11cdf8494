// The state of the achievements.
#include <algorithm>

#include "core/Utils.h"
#include "core/events/PlayerEvents.h"
#include "model/player/PlayerData.h"
#include "model/player/TaskData.h"
#include "protocol/task.pb.h"
#include "tables/TaskTables.h"

namespace zorvy {
namespace {

using Achievement = TaskData::Achievement;

/// Stands in for an achievement that cannot be resolved.
constexpr int kFallbackId = 1;
// The target of the Sciences group. Its param counts the sciences that have reached the row's
// para1, so para1 is a level there and not the number to reach.
constexpr int kSciencesToRaise = 5;
/// A list with so many groups is the whole state, from which counting can go on.
constexpr int kGroupsOfFullList = 20;

// Null when the table has no row of that group; the callers here test for it.
const AchievementDataTemplate* firstOfGroup(AchieveGroup group) {
    return AchievementDataTemplate::firstWhere(&AchievementDataTemplate::groupid, static_cast<int>(group));
}

// The row is normally the one after the last claimed task. At the end of a chain
// getNextIndexByGroupId returns the claimed id itself, and the two become equal. With taskid 12
// and a task_next of 13 the row is 13 and the group goes on; with a task_next of 0 the row is 12
// and it is finished.
bool isFinished(const Achievement& record) {
    return record.row && record.row->ID == record.taskid;
}

bool isAtLevel(const Achievement& record) {
    return record.row && PlayerData::get().level >= record.row->levellimit;
}

// The finished case must come before the comparison, because getprogress reports a finished record
// as 1 of 1, which would pass for claimable.
Achievement::State stateOf(const Achievement& record) {
    if (!record.row) return Achievement::State::Open;
    if (isFinished(record)) return Achievement::State::Finished;
    const TaskData::Progress progress = TaskData::getprogress(record);
    return progress.value >= progress.target ? Achievement::State::Claimable : Achievement::State::Open;
}

}  // namespace

std::vector<Achievement> TaskData::getCurrentAchieveData() const {
    std::vector<Achievement> shown;
    for (const auto& [group, record] : achievements_) {
        // This also drops the records without a row, which the rank key of the sort would
        // otherwise dereference.
        if (isAtLevel(record)) shown.push_back(record);
    }
    sortOn(shown, SortOrder::Ascending, &Achievement::state,
           [](const Achievement& record) { return record.row->rank; });
    return shown;
}

// A taskid of 0 means that nothing in the group is claimed yet, so the group's first row is the
// goal.
int TaskData::getNextIndexByGroupId(AchieveGroup groupid, int taskid) {
    const AchievementDataTemplate* first = firstOfGroup(groupid);
    if (!first) return kFallbackId;
    if (taskid == 0) return first->ID;

    const AchievementDataTemplate* claimed = AchievementDataTemplate::find(taskid);
    if (!claimed) return kFallbackId;
    return claimed->task_next == 0 ? taskid : claimed->task_next;
}

TaskData::Progress TaskData::getprogress(const Achievement& record) {
    if (!record.row) return {0, 1, true};
    if (isFinished(record)) return {1, 1, true};
    if (record.groupid == AchieveGroup::Sciences) return {record.param, kSciencesToRaise, false};

    // selectpara names the column that holds the target. In the default case the param is only
    // tested against para1 and shown as 0 or 1 of 1: with a para1 of 50, a param of 30 gives 0 and
    // one of 50 gives 1.
    switch (record.row->selectpara) {
        case 1: return {record.param, record.row->para1, false};
        case 2: return {record.param, record.row->para2, false};
        default: return {record.param >= record.row->para1 ? 1 : 0, 1, true};
    }
}

// Counts the rows up to the last claimed id of their group, so it relies on ids that rise along a
// chain. With rows 11, 12 and 13 and a taskid of 12 the group adds 2.
int TaskData::getFinishNum() const {
    return static_cast<int>(std::ranges::count_if(AchievementDataTemplate::all(), [this](const auto& row) {
        const auto record = achievements_.find(static_cast<AchieveGroup>(row.groupid));
        return record != achievements_.end() && row.ID <= record->second.taskid;
    }));
}

// True for a claimable achievement as well as for a finished one.
bool TaskData::IsAchieveIdFinished(AchieveGroup groupid) const {
    const auto record = achievements_.find(groupid);
    return record != achievements_.end() && record->second.state != Achievement::State::Open;
}

void TaskData::changeAchieveData(AchieveGroup groupid, int value, bool add) {
    const auto found = achievements_.find(groupid);
    if (found == achievements_.end()) return;

    Achievement& record = found->second;
    if (isAtLevel(record) && record.state == Achievement::State::Open) {
        const Progress progress = getprogress(record);
        // The sum is made in double, so it cannot overflow an int before it is saturated.
        const int reached = add ? saturate(static_cast<double>(progress.value) + value) : value;
        // Reaching the target is not recorded here; the server is asked for the list, and its
        // answer sets the new state. With 3 of 5, adding 1 stores 4, while adding 2 sends the
        // request and leaves the param at 3.
        if (reached >= progress.target) return sendRequest(pb::DceAchievementData{});
        record.param = reached;
    }
    handleData();
}

void TaskData::onDseAchievementData(const pb::DseAchievementData& list) {
    if (list.achievementlist().empty()) return;

    // Each entry replaces the record of its group; groups that are not in the list keep theirs.
    for (const pb::AchievementData& data : list.achievementlist()) {
        const auto group = static_cast<AchieveGroup>(data.groupid());
        Achievement record{.groupid = group, .taskid = data.taskid(), .param = data.param()};
        // Without this test an unknown group would get kFallbackId and with it a row that need not
        // be its own. Its row stays null instead.
        if (firstOfGroup(group))
            record.row = AchievementDataTemplate::find(getNextIndexByGroupId(group, data.taskid()));
        achievements_[group] = record;
    }
    // The flag keeps a later full list from registering the listeners again, which would add every
    // event twice.
    if (!counting_ && list.achievementlist_size() >= kGroupsOfFullList) startCounting();
    handleData();
}

void TaskData::handleData() {
    // Cleared first, so that the flag holds only what the records say now.
    bAchieveMentCanGet = false;
    for (auto& [group, record] : achievements_) {
        record.state = stateOf(record);
        bAchieveMentCanGet |= record.state == Achievement::State::Claimable;
    }
    postEvent(event::updateAchieveData{});
    updateRedDot();
}

int TaskData::paramOr(AchieveGroup groupid, int fallback) const {
    const auto record = achievements_.find(groupid);
    return record == achievements_.end() ? fallback : record->second.param;
}

// Null for a group without a record and also for a record whose row was not resolved.
const AchievementDataTemplate* TaskData::currentRow(AchieveGroup groupid) const {
    const auto record = achievements_.find(groupid);
    return record == achievements_.end() ? nullptr : record->second.row;
}

}  // namespace zorvy
