#pragma once

#include "base/Run.h"
#include "base/Signal.h"

namespace zorvy {

/// Restarts or ends the client. `app` listens for the restart, and carries it out.
class AppControl : public Service<AppControl> {
public:
    /// Asking again in the same run does nothing more.
    void restart();
    bool restartRequested() const { return restartRequested_; }
    /// The usual way out: saves what is pending, schedules the reminders and ends the frame loop.
    void leave();

    Signal<> restarting;
    /// For a model that keeps something for the next start, such as the place in the quiz.
    Signal<> savingBeforeExit;

private:
    bool restartRequested_ = false;
};

void restartGame();

}  // namespace zorvy
