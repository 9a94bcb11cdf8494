#pragma once

#include "base/Run.h"
#include "core/Prompts.h"
#include "net/Listener.h"

namespace zorvy {

/// Gives the back key its meaning: it closes the top screen, or with none above the main view offers to leave the game.
class KeypadListener : public Service<KeypadListener>, public Listener {
public:
    /// Calling it again does nothing.
    void init();

private:
    void onBackKey();
    void showExitAlert();

    bool listening_ = false;
    bool mainViewReached_ = false;
    DialogId exitDialog_ = 0;
};

}  // namespace zorvy
