#pragma once

#include <optional>

#include "components/activity/LimitActivityScroeProgress.h"
#include "protocol/activity_draw.pb.h"
#include "protocol/ranking.pb.h"
#include "screens/limitActivity/DrawRankRows.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

class LimitTankReveal;

/// The limited ship draw: single and ten draws for diamonds around one featured ship, a free single draw every 20
/// hours, the score bar and the ranking. Each successful draw is revealed as cards over the screen.
class LA_LimitTankView : public ViewBaseLogic {
public:
    LA_LimitTankView();
    ~LA_LimitTankView() override;

    static int featuredShip();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void refresh();
    void checkFreeDraw();
    void showFree(bool free);
    void drawOnce();
    void drawTen();
    void onRaffle(const pb::DseLimitTank& reply);
    void onRankList(const pb::DseRankList& reply);

    int tankId_ = 0;
    bool _canFreeRaffle = false;
    std::int64_t _freeCD = 0;
    std::string rankFormat_;
    std::string pointsFormat_;
    std::optional<LimitActivityScroeProgress> scoreBar_;
    Ref<TableViewLogic<pb::RankPlayer, LA_LimitTankRankNode>> ranking_;
    std::unique_ptr<LimitTankReveal> reveal_;
};

}  // namespace zorvy
