#pragma once

#include <string>

#include "base/Run.h"
#include "base/Signal.h"
#include "engine/scene/FrameScheduler.h"

namespace zorvy {

/// What the busy overlay shows.
struct NetLoadingLook {
    /// The overlay swallows touches, with or without anything to see.
    bool covering = false;
    /// The spinner and the text are visible.
    bool spinning = false;
    std::string text;
};

/// Counts the waits for the servers, and keeps one busy overlay up for all of them. Its view follows `changed`.
/// A wait that lasts 30 seconds has the game-server connection rebuilt.
class NetLoadingViewLogic : public Service<NetLoadingViewLogic> {
public:
    /// One more wait.
    void show();
    /// One wait less; harmless when there is none.
    void hide();
    /// Ends every wait.
    void clear();
    /// Ends every wait, and takes the overlay away at once.
    void closeView();

    bool isShow() const { return count_ > 0; }
    int count() const { return count_; }
    const NetLoadingLook& look() const { return look_; }

    Signal<const NetLoadingLook&> changed;

private:
    void showSpinner();
    void showDots(int dots);
    void uncover();

    NetLoadingLook look_;
    int count_ = 0;
    int dots_ = 0;
    TimerId showDelay_{};
    TimerId hideDelay_{};
    TimerId textTick_{};
    TimerId reconnectTimer_{};
};

}  // namespace zorvy
