#pragma once

#include "base/Run.h"

namespace zorvy {

/// What the layers below the battle playback know of it. The playback keeps it up to date.
class BattleStatus : public Service<BattleStatus> {
public:
    /// A battle is on the screen, so news that would cover it has to wait.
    bool isBattle = false;
};

}  // namespace zorvy
