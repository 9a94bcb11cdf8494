#pragma once

#include <optional>

#include "components/activity/LimitActivityScroeProgress.h"
#include "protocol/activity_draw.pb.h"
#include "protocol/ranking.pb.h"
#include "screens/limitActivity/DrawRankRows.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The limited commander draw: the limited ship's draws around one featured commander, whose results the commander
/// recruit reveals show.
class LA_LimitCaptainView : public ViewBaseLogic {
public:
    LA_LimitCaptainView();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void showCaptain();
    void refresh();
    void checkFreeDraw();
    void showFree(bool free);
    void drawOnce();
    void drawTen();
    void onRaffle(const pb::DseLimitCaptain& reply);
    void onRankList(const pb::DseRankList& reply);

    int captainId_ = 0;
    bool _canFreeRaffle = false;
    std::int64_t _freeCD = 0;
    std::string rankFormat_;
    std::string pointsFormat_;
    std::string piecesFormat_;
    std::optional<LimitActivityScroeProgress> scoreBar_;
    Ref<TableViewLogic<pb::RankPlayer, LA_LimitCaptainRankViewLogic>> ranking_;
};

}  // namespace zorvy
