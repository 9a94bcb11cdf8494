#pragma once

#include <string>

#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One entry of the schedule.
struct GT_ProgressRow {
    int vItem = 1;
    std::string date;
    std::string line1;
    std::string time;
    bool isActive = false;
};

class GT_ProgressNode : public ViewBaseLogic {
public:
    explicit GT_ProgressNode(int mode = 1);
    void UpdateInfo(const GT_ProgressRow& row, int index = 0);
};

/// The thirteen dated entries of the current period, the current one marked.
class TournamentProcessHelper : public ViewBaseLogic {
public:
    TournamentProcessHelper();
    void updateInfo();

private:
    void onOpen() override;
    Ref<TableViewLogic<GT_ProgressRow, GT_ProgressNode>> list_;
};

}  // namespace zorvy
