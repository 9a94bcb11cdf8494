#pragma once

#include "screens/missions/TaskRow.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The daily missions with their activeness chests, and the achievements.
class MissionViewLogic : public ViewBaseLogic {
public:
    MissionViewLogic();

private:
    void initEventListener() override;
    void initNetListener() override;
    void onOpen() override;
    void onClose() override;
    void onRefresh() override { showTasks(true); }

    bool showTab(TaskData::TASK_TYPE tab);
    void showTasks(bool holdPosition);
    void showRow(ViewBaseLogic& cell, const TaskRow& row);
    void showChests();
    void tapChest(int chest);
    void showClaimed(int result);

    TaskData::TASK_TYPE tab_ = TaskData::TASK_TYPE::daily;
    Ref<TableViewLogic<TaskRow>> list_;
    /// What the claim that is under way will give; most replies do not say.
    std::vector<Reward> claimed_;
};

}  // namespace zorvy
