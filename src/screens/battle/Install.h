#pragma once

namespace zorvy {

/// Gives the battle's models their scene and head-up display.
void installBattle();

}  // namespace zorvy
