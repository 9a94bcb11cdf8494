#pragma once

#include "core/events/CampWarEvents.h"
#include "protocol/battle.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The outcome of one of the player's clashes: both sides, the merit and honour won, the extra merit of the first
/// attacks, the winning streak and a kill. It closes itself after 3 s, and then tells the war.
class CampwarResultLogic : public ViewBaseLogic {
public:
    explicit CampwarResultLogic(const pb::DseBattleStart& battle);

private:
    void onOpen() override;
    void onClose() override;
    void openActionListener() override;

    pb::DseBattleStart battle_;
    bool won_ = false;
};

/// The settlement of a whole war, inside the battle screen: the camps in their final order, the player's figures,
/// place and reputation, and the way back to the entrance.
class CampwarEndRankingViewLogic : public ViewBaseLogic {
public:
    explicit CampwarEndRankingViewLogic(const event::CampWar_EndRanking& result);

private:
    void onOpen() override;

    event::CampWar_EndRanking result_;
};

}  // namespace zorvy
