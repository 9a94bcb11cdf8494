#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/modes/GlobalTournamentData.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A row of the record popup: one of the player's battles, or a place of the top 32.
struct GT_CombatRow {
    std::optional<pb::RecordData> record;
    std::optional<pb::GlobalContestPlayerData> player;
    int position = 0;
};

class GT_CombatNode : public ViewBaseLogic {
public:
    GT_CombatNode();
    void UpdateInfo(const GT_CombatRow& row, int index = 0);

private:
    void onOpen() override;
    GT_CombatRow row_;
};

/// The audition of either half, the top 32 of either half, or the player's whole record, by its mode.
class GT_CombatHelper : public ViewBaseLogic {
public:
    explicit GT_CombatHelper(int mode);
    void updateInfo();

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void showRows(std::vector<GT_CombatRow> rows, bool received);
    void showTopList(bool byPower);

    int idx;
    int loseNum = 0;
    std::string winFormat_, loseFormat_, desFormat_;
    Ref<TableViewLogic<GT_CombatRow, GT_CombatNode>> list_;
};

}  // namespace zorvy
