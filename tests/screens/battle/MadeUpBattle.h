#pragma once

#include <map>
#include <string>

#include "protocol/battle.pb.h"

namespace zorvy {

/// A battle with real ships and skills, and as much as possible of all that can happen in one.
struct MadeUpBattle {
    struct Options {
        int seed = 1;
        int type = 1;
        int shipsASide = 3;  ///< The last two of more than two wait in reserve.
        int actions = 6;
    };

    explicit MadeUpBattle(Options options);

    pb::DseBattleStart start;
    pb::BattleInfo info;
    /// Of every ship that came onto the field.
    std::map<std::string, int> finalHp;
};

}  // namespace zorvy
