#pragma once

#include <vector>

#include "model/modes/OneKeySweep.h"
#include "routes/CampaignRoutes.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// Where the pieces of one ship are won: the elite stages that drop them, to go to or to sweep all at once.
class TankSeekViewLogic : public ViewBaseLogic {
public:
    explicit TankSeekViewLogic(const route::TankPieceSources& wanted);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;

    void showStage(ViewBaseLogic& row, int stageId);
    void goToStage(int stageId);
    /// Those of the listed stages that the player has won.
    std::vector<OneKeySweep::Stage> sweepStateList() const;

    int pieceId_;
    Ref<TableViewLogic<int>> stages_;
    /// The next sweep reply answers this popup's request.
    bool awaitsSweep_ = false;
};

}  // namespace zorvy
