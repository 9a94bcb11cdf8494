#include "model/battle/BattleResultManager.h"

namespace zorvy {

void BattleResultManager::addResultScreen(BATTLE_TYPE type, ResultScreenOpener opener) {
    openers_[type] = std::move(opener);
}

}  // namespace zorvy
