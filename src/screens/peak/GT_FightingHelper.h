#pragma once

#include <vector>

#include "protocol/global_contest.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

class GT_FightingNode : public ViewBaseLogic {
public:
    GT_FightingNode();
    void UpdateInfo(const pb::GlobalContestBattleData& entry, int index = 0);

private:
    void onOpen() override;
    pb::GlobalContestBattleData entry_;
};

/// The finished battles of one pairing with the running score; each can be replayed.
class GT_FightingHelper : public ViewBaseLogic {
public:
    GT_FightingHelper();
    void updateInfo(const std::vector<pb::GlobalContestBattleData>& list);

private:
    void onOpen() override;
    Ref<TableViewLogic<pb::GlobalContestBattleData, GT_FightingNode>> list_;
};

}  // namespace zorvy
