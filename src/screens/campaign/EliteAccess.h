// When the elite stages are open to the player.
#pragma once

namespace zorvy {

/// Whether the normal stage that opens it has been cleared.
bool isEliteUnlocked(int stageId);
/// The same of an area's first elite stage.
bool isEliteAreaUnlocked(int area);
int areaOfElite(int stageId);
/// Tells a player whose level is too low for the elite stages so.
bool checkEliteLevel();

}  // namespace zorvy
