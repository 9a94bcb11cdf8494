// Questions about the level table.
#pragma once

namespace zorvy::LevelDataLogic {

/// The lowest player level at which exactly that many battle positions are open; 0 when there is none.
int GetNeedLevelByNumber(int number);

}  // namespace zorvy::LevelDataLogic
