/*
 * Lists daily missions or achievements under two tabs, draws the activeness chests, and claims
 * rewards. Data events and tab changes both end in showTasks, which rebuilds the rows and then the
 * chests. A claim notes its expected rewards in claimed_ before the request goes out; the reply
 * ends in showClaimed, which takes the note back and shows it. Keep that order, since three of the
 * four replies are read for their result code only.
 */
#include "screens/missions/MissionViewLogic.h"

#include <algorithm>

#include "components/frame/BaseInfoHelper.h"
#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/PlayerEvents.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ProgressBar.h"
#include "model/player/PlayerData.h"
#include "protocol/task.pb.h"
#include "routes/RewardRoutes.h"
#include "tables/ActivenessRewards.h"
#include "tables/TaskTables.h"

namespace zorvy {
namespace {

using Tab = TaskData::TASK_TYPE;
using State = TaskRow::State;

// Chests are numbered from 1, and the layout needs a btn_chest_ node for each number. The last
// chest's threshold also sets the full length of the activeness bar.
constexpr int kChests = 5;
constexpr int kLongestCount = 5;

// The player's level row goes into the lookup, so the contents are worked out for the current
// level.
std::vector<Reward> chestRewards(int chest) {
    return activenessRewards(ActivenessRewardTemplate::findOrBlank(chest), PlayerData::get().levelRow());
}

// activenessreward is the number of the last chest opened, so that chest and those before it are
// finished. With 2 opened and an activeness of 75, chest 3 needing 60 is claimable and chest 4
// needing 80 is still open.
State chestState(int chest) {
    const TaskData& tasks = TaskData::get();
    if (chest <= tasks.activenessreward) return State::Finished;
    return tasks.activeness >= ActivenessRewardTemplate::findOrBlank(chest).activeness ? State::Claimable : State::Open;
}

}  // namespace

MissionViewLogic::MissionViewLogic() : ViewBaseLogic("task/MissionView", BASE_II_LYAER) {}

void MissionViewLogic::initEventListener() {
    registerEventListener<event::TaskViewData>([this] { refreshView(); });
    registerEventListener<event::updateAchieveData>([this] { refreshView(); });
}

void MissionViewLogic::initNetListener() {
    // A generic lambda serves three reply types, as it needs nothing from them but res().
    const auto claimed = [this](const auto& reply) { showClaimed(reply.res()); };
    registerNetListener<pb::DseDailyMission>(claimed);
    registerNetListener<pb::DseActivenessReward>(claimed);
    registerNetListener<pb::DseGetAchievement>(claimed);
    registerNetListener<pb::DseDailyMissionAll>([this](const pb::DseDailyMissionAll& reply) {
        // This reply brings its own drop list, which has to replace claimed_ before showClaimed
        // takes it.
        claimed_ = toRewards(reply.droplist());
        showClaimed(reply.res());
    });
}

void MissionViewLogic::onOpen() {
    TaskData::get()._bOpenUI = true;
    // Must be made before a tab is shown, because showTasks loads its rows into list_.
    list_ = make<TableViewLogic<TaskRow>>(
        *this, "list", "task/MissionRow", [this](ViewBaseLogic& cell, const TaskRow& row, int) { showRow(cell, row); },
        ListSettings{.emptyNote = "txt_empty"});
    onClick("btn_all", [] { sendRequest(pb::DceDailyMissionAll{}); });
    for (int chest = 1; chest <= kChests; ++chest) {
        onClick(fmt::format("btn_chest_{}", chest), [this, chest] { tapChest(chest); });
    }
    BaseInfoHelper::showTopBar(*this, "任 务");
    BaseInfoHelper::showTabs(
        *this,
        {{"每日任务", [this] { return showTab(Tab::daily); }}, {"成就", [this] { return showTab(Tab::achieve); }}}, 0);
    // The view draws from what TaskData holds; a later TaskViewData event redraws it.
    TaskData::get().reqDailyMissionData();
}

void MissionViewLogic::onClose() {
    TaskData::get()._bOpenUI = false;
}

bool MissionViewLogic::showTab(Tab tab) {
    tab_ = tab;
    // A newly chosen tab does not hold the old scroll position, whereas onRefresh does.
    showTasks(false);
    return true;
}

void MissionViewLogic::showTasks(bool holdPosition) {
    const TaskData& tasks = TaskData::get();
    const bool daily = tab_ == Tab::daily;
    list_->reloadData(daily ? dailyRows() : achievementRows(), holdPosition);
    BaseInfoHelper::showTabTip(*this, 0, tasks.bTaskCanGet);
    BaseInfoHelper::showTabTip(*this, 1, tasks.bAchieveMentCanGet);

    node("panel_daily").setVisible(daily);
    node("panel_achieve").setVisible(!daily);
    text("txt_finished").setString(fmt::format("{}/{}", tasks.getFinishNum(), AchievementDataTemplate::rowCount()));
    // Counts the rows that the list now holds, so this has to follow reloadData.
    button("btn_all").setEnabled(std::ranges::count(list_->getItems(), State::Claimable, &TaskRow::state) > 0);
    showChests();
}

void MissionViewLogic::showRow(ViewBaseLogic& cell, const TaskRow& row) {
    // A target of at least 1 keeps the division below valid, and the clamp keeps the bar within 0
    // to 100. A value of 7 against a target of 5 gives 5/5 and 100 percent; 3 gives 60 percent.
    const int target = std::max(row.progress.target, 1);
    const int reached = std::clamp(row.progress.value, 0, target);
    cell.image("img_icon").setPicture(row.icon);
    cell.text("txt_name").setString(row.title);
    cell.text("txt_activeness").setString(row.activeness > 0 ? getLang("活跃度+%s", row.activeness) : "");
    cell.text("txt_goal").setString(row.goal);
    cell.node<ProgressBar>("bar_progress").setPercent(100.f * reached / target);
    // A goal that is met or not, as clearing a stage, has no count to show.
    cell.text("txt_progress")
        .setString(row.progress.yesOrNo
                       ? getLang(reached >= target ? "已完成" : "未完成")
                       : formatNum(reached, "", kLongestCount) + "/" + formatNum(target, "", kLongestCount));
    showRewards(cell.node("rewards"), row.rewards, {.names = false, .gap = 6});

    // One of four things shows per row: btn_go or txt_open while open, depending on whether there
    // is a way to go, btn_get when claimable, txt_done when finished. The handlers copy what they
    // need, since they run after this call has returned.
    cell.onClick("btn_go", [go = row.go] { go(); }).setVisible(row.state == State::Open && row.go);
    cell.onClick("btn_get",
                 [this, row] {
                     claimed_ = row.rewards;
                     row.claim();
                 })
        .setVisible(row.state == State::Claimable);
    cell.node("txt_open").setVisible(row.state == State::Open && !row.go);
    cell.node("txt_done").setVisible(row.state == State::Finished);
    // Comes last, once the texts and visibility that affect the layout are set.
    reflow(cell.getView());
}

void MissionViewLogic::showChests() {
    const int activeness = TaskData::get().activeness;
    // The floor of 1 guards the division below against a zero threshold.
    const int full = std::max(ActivenessRewardTemplate::findOrBlank(kChests).activeness, 1);
    text("txt_today").setString(std::to_string(activeness));
    node<ProgressBar>("bar_activeness").setPercent(100.f * activeness / full);
    for (int chest = 1; chest <= kChests; ++chest) {
        Node& box = node(fmt::format("btn_chest_{}", chest));
        const State state = chestState(chest);
        box.child<Sprite>("img_chest").setPicture(state == State::Finished ? "icon/chest_open" : "icon/chest");
        box.child("img_glow").setVisible(state == State::Claimable);
        box.child("red_dot").setVisible(state == State::Claimable);
        box.child<Label>("txt_need").setString(std::to_string(ActivenessRewardTemplate::findOrBlank(chest).activeness));
    }
}

// A chest that cannot be claimed only previews its contents. If chests 3 and 4 are both claimable
// and 2 were opened, a tap on either claims chest 3, as 2 + 1 = 3.
void MissionViewLogic::tapChest(int chest) {
    if (chestState(chest) != State::Claimable) return open(route::RewardPreview{chestRewards(chest)});
    // The request names no chest: they open in order.
    claimed_ = chestRewards(TaskData::get().activenessreward + 1);
    sendRequest(pb::DceActivenessReward{});
}

void MissionViewLogic::showClaimed(int result) {
    // Empties claimed_ even when the claim failed, so that its rewards cannot turn up under a
    // later reply.
    std::vector<Reward> rewards = std::exchange(claimed_, {});
    if (result != 0) return showTips(getLang("领取失败"), kTipsRed);
    if (!rewards.empty()) open(route::AwardDetail{std::move(rewards)});
}

}  // namespace zorvy
