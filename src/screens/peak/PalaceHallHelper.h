#pragma once

#include "protocol/global_contest.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A champion of a past period, with the period that he won.
struct PalaceHallRow {
    pb::GlobalContestPlayerData champion;
    int id = 0;
};

class PalaceHallNode : public ViewBaseLogic {
public:
    PalaceHallNode();
    void UpdateInfo(const PalaceHallRow& row, int index = 0);

private:
    void onOpen() override;
    std::string periodFormat_, serverFormat_;
    std::string laidOutFrame_, laidOutHead_;
};

/// The champions of every period, the newest first.
class PalaceHallHelper : public ViewBaseLogic {
public:
    PalaceHallHelper();
    void UpdateList(const pb::DseGlobalContestWorshipData& data);

private:
    void initEventListener() override;
    void onOpen() override;
    Ref<TableViewLogic<PalaceHallRow, PalaceHallNode>> list_;
};

}  // namespace zorvy
