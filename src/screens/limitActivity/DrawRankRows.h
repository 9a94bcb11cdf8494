#pragma once

// The rows of the draws' rankings. Each shows a place (a medal for the first three), a name and a score, and colours
// the player's own row.

#include <string>

#include "protocol/ranking.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A row of the wolf den's and the general's glory's rankings. The player's own row is the one of the player's id.
class LA_WolfCaveNode : public ViewBaseLogic {
public:
    /// `scoreFormat` holds one "%s"; without one, the layout's own text is the format.
    explicit LA_WolfCaveNode(std::string scoreFormat = {});

    void UpdateInfo(const pb::RankPlayer& row, int index);

private:
    std::string scoreFormat_;
};

/// A row of the limited ship's and the armour arsenal's rankings. The player's own row is the one at the player's
/// rank in that activity.
class LA_LimitTankRankNode : public ViewBaseLogic {
public:
    enum OpType { kLimitTank = 1, kArsenal = 2 };

    explicit LA_LimitTankRankNode(OpType opType = kLimitTank);

    void UpdateInfo(const pb::RankPlayer& row, int /*index*/) { Update(row); }
    void Update(const pb::RankPlayer& row);
    /// Colours the row as the player's own, or as another's.
    void updateBG(bool isSelect);

private:
    OpType opType_;
    std::string scoreFormat_;
    int rank_ = 0;
};

/// A row of the limited commander's ranking. The player's own row is the one of the player's id.
class LA_LimitCaptainRankViewLogic : public ViewBaseLogic {
public:
    LA_LimitCaptainRankViewLogic();

    void UpdateInfo(const pb::RankPlayer& row, int index);

private:
    std::string scoreFormat_;
};

/// Shows the place: its number from the fourth on, a medal for the first three.
void showRankPlace(ViewBaseLogic& row, int rank);

}  // namespace zorvy
