#pragma once

namespace zorvy {

/// Registers the home screen, its menu's routing and its popups.
void installHome();

}  // namespace zorvy
