#pragma once

#include <string>

#include "ui/screen/ViewBaseLogic.h"

namespace pb {
class RankPlayer;
}

namespace zorvy {

class EffectView;

/// One player's row in a ranking. A tap on another player's opens that player's card.
class RankNode : public ViewBaseLogic {
public:
    RankNode();

    /// The list's mode in which computer opponents stand among the players, as on the arena's ladder.
    static constexpr int kArenaMode = 2;

    /// `kind` is one of `RankData::List`. In the arena mode a computer opponent is drawn with the name and power of
    /// its row in the arena's table.
    void update(const pb::RankPlayer& player, int kind, int mode = 0);
    /// What a list of that kind is ordered by.
    static std::string scoreName(int kind);

private:
    /// The first three places shine, each in its own colour. A row that is refilled for another place changes with it.
    void showShine(int place);

    Weak<EffectView> shine_;
    int shinePlace_ = 0;
};

}  // namespace zorvy
