#pragma once

#include <string>

#include "protocol/ranking.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class EffectView;

/// A player's row in a ranking of merit: place, portrait, name, guild, merit, power and, in one camp's list, the
/// reputation that the place earns.
class CampwarRankingItemLogic : public ViewBaseLogic {
public:
    /// The list's filter, read at each refill.
    explicit CampwarRankingItemLogic(const int* listFilter = nullptr);

    /// 0 for the list of all camps, which shows no reputation.
    void setSelectCamp(int camp) { camp_ = camp; }
    void UpdateInfo(const pb::RankPlayer& row, int index);

private:
    void onOpen() override;

    const int* listFilter_;
    int camp_ = 0;
    std::string levelFormat_, scoreFormat_, powerFormat_, reputationFormat_;
    Weak<EffectView> shine_;
    int shinePlace_ = 0;
};

}  // namespace zorvy
