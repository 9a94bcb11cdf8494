#pragma once

#include "engine/scene/FrameScheduler.h"

namespace zorvy {

/// One hold on the busy overlay while a store's page is open. A store does not always say that the player has left its
/// page, so the hold also ends by itself.
class BusyWait {
public:
    void begin();
    /// Harmless when nothing is held.
    void end();

private:
    bool held_ = false;
    TimerId timeout_{};
};

}  // namespace zorvy
