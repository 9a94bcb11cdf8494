// Questions about the level table.
#pragma once

namespace zorvy::LevelDataLogic {

/// The lowest player level that opens the place of the battle line with this number, from 1; 0 when none does.
int GetNeedLevelByNumber(int number);

}  // namespace zorvy::LevelDataLogic
