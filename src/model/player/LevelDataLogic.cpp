/*
 * Finds the level that opens a battle-line place, turning its number from 1 into an index from 0.
 */
#include "model/player/LevelDataLogic.h"

#include "tables/PlayerTables.h"

namespace zorvy::LevelDataLogic {

int GetNeedLevelByNumber(int number) {
    return LevelDataTemplate::levelOpening(number - 1);
}

}  // namespace zorvy::LevelDataLogic
