#pragma once

// The application's moves between foreground and background, and its end.

#include "base/Run.h"
#include "base/Signal.h"

namespace zorvy {

class AppLifecycle : public Service<AppLifecycle> {
public:
    Signal<> enteredBackground;
    Signal<> enteredForeground;

    /// Asks for the application to end; the frame loop does so after the current frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

}  // namespace zorvy
