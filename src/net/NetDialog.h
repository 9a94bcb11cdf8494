#pragma once

#include <functional>
#include <string>

namespace zorvy {

/// Shows a dialog above every screen, with one button as the only way on. Leaving it by the back key counts as
/// pressing that button, or the player would be left before a game that waits for ever.
void showNetDialog(std::string title, std::string content, std::string button, std::function<void()> action);

/// The dialog that offers nothing but a restart.
void showRestartDialog();

}  // namespace zorvy
