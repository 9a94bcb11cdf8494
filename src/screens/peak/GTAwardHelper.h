/*
 * Declares a view that gathers award rows in _tmpData and hands them to a table whose cells are
 * GT_AwardNode.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

struct GT_AwardRow {
    // Place within the selected tab's rows, from 1.
    int id = 0;
    int giftid = 0;
    std::string dest;
};

class GT_AwardNode : public ViewBaseLogic {
public:
    GT_AwardNode();
    void UpdateInfo(const GT_AwardRow& row, int index = 0);
};

/// What each placing of the two halves earns.
class GTAwardHelper : public ViewBaseLogic {
public:
    GTAwardHelper();

private:
    void onOpen() override;
    void select(int tab);

    // The tab on show; its starting value is the one that onOpen() selects.
    int _switchType = 2;
    std::vector<GT_AwardRow> _tmpData;
    Ref<TableViewLogic<GT_AwardRow, GT_AwardNode>> list_;
};

}  // namespace zorvy
