#pragma once

namespace zorvy {

/// Gives the tutorial its screens.
void installTutorial();

}  // namespace zorvy
