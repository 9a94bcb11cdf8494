#include "model/player/LevelDataLogic.h"

#include "tables/PlayerTables.h"

namespace zorvy::LevelDataLogic {

int GetNeedLevelByNumber(int number) {
    const LevelDataTemplate* row = LevelDataTemplate::firstWhere(&LevelDataTemplate::posNum, number);
    return row ? row->level : 0;
}

}  // namespace zorvy::LevelDataLogic
