// The screens that follow a battle. Both read the battle from BattleManager and BattleLogic.
#pragma once

namespace zorvy::route {

/// The damage that each ship dealt.
struct BattleStatistic {};

/// The dialog that shares the battle in chat.
struct BattleShare {};

}  // namespace zorvy::route
