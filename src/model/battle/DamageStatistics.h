// The damage that the statistics screen credits to each ship.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace pb {
class BattleInfo;
class DseBattleStart;
}  // namespace pb

namespace zorvy {

/// By the ship's id in the battle. A ship that never acted has no entry.
using DamageList = std::map<std::string, std::int64_t>;

/// What each ship dealt. A finishing blow counts only what its target had left.
DamageList damageDealt(const pb::BattleInfo& record);

/// The same as it is shown: on each side a little is taken from the better ships and given to the very best.
DamageList damageShown(const pb::BattleInfo& record, const pb::DseBattleStart& start);

}  // namespace zorvy
