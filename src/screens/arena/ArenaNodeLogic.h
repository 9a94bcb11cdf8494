#pragma once

#include "protocol/ranking.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The card of one opponent on the arena's ladder, with the button that challenges it.
class ArenaNodeLogic : public ViewBaseLogic {
public:
    ArenaNodeLogic();

    void UpdateInfo(const pb::RankPlayer& entry, int index = 0);

private:
    void onOpen() override;
    void showOpponent(const std::string& name, int level, int power);
    void showComputerOpponent();
    void challenge();

    pb::RankPlayer entry_;
};

}  // namespace zorvy
