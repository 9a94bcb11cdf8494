#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "net/Model.h"
#include "protocol/battle_record.pb.h"

namespace zorvy {

/// By the ship's id in the battle. A ship that never acted has no entry.
using DamageList = std::map<std::string, std::int64_t>;

/// Walks a battle record step by step.
class BattleLogic : public Model<BattleLogic> {
public:
    /// Holds the first round of the tutorial's battles back until it raises Battle_Play_Round.
    void PauseOnBattleStart(bool pause) { paused_ = pause; }

    /// The latest record; it outlives its battle.
    pb::BattleInfo _battleInfo;
    /// The damage that the statistics show; absent until a battle with rounds has started.
    std::optional<DamageList> _damageList;

private:
    bool paused_ = false;
};

}  // namespace zorvy
