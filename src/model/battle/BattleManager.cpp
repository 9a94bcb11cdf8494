#include "model/battle/BattleManager.h"

#include "core/BattleStatus.h"

namespace zorvy {

bool BattleManager::isBattle() const {
    return BattleStatus::get().isBattle;
}

}  // namespace zorvy
