#pragma once

namespace zorvy {

/// Builds the scene's layers, and gives the layers below `ui` their toasts, dialogs, covers and shared popups.
void installUi();

}  // namespace zorvy
