#pragma once

#include "protocol/ranking.pb.h"
#include "tables/StageIds.h"
#include "ui/toolkit/TabGroup.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The server's rankings by the stars of the normal and of the elite stages.
class Campaign_Rank_ViewLogic : public ViewBaseLogic {
public:
    Campaign_Rank_ViewLogic();

private:
    void initNetListener() override;
    void onOpen() override;
    void SwitchMenu(StageKind kind);
    void onDseRankList(const pb::DseRankList& reply);
    void showRow(ViewBaseLogic& row, const pb::RankPlayer& player) const;
    const char* starPicture() const;

    StageKind kind_ = StageKind::Normal;
    Ref<TabGroup> tabs_;
    Ref<TableViewLogic<pb::RankPlayer>> rows_;
};

}  // namespace zorvy
