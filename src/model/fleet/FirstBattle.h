#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/battle.pb.h"

namespace zorvy {

/// The scripted battle that opens the tutorial, in the shape of a battle from the server.
struct FirstBattle {
    int bgId = 0;
    int weather = 0;
    pb::DseBattleStart battleStart{};
    pb::BattleInfo info{};

    // The wire has no place for rage, so it travels beside the record.
    /// At the start, by the ship's id in this battle.
    std::map<std::string, int> rageInit{};
    /// The actor's after each action, by round and action.
    std::vector<std::vector<int>> rage{};
};

/// Builds it from its three tables.
FirstBattle BattleInfo_first();

}  // namespace zorvy
