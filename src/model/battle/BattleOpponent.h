// Who the defender of a battle is shown to be, since the record often leaves a computer opponent nameless.
#pragma once

#include <string>

namespace pb {
class DseBattleStart;
}

namespace zorvy {

/// "-" when nothing names the defender.
std::string opponentName(const pb::DseBattleStart& start);
struct OpponentPortrait {
    std::string picture;
    /// Of the place for a commander's portrait: a boss's stands larger.
    float scale = 1;
};

/// One that is drawn at random is also kept for the result screen.
OpponentPortrait chooseOpponentPortrait(const pb::DseBattleStart& start);

}  // namespace zorvy
