#pragma once

namespace zorvy {

/// Registers the screen of the daily missions and the achievements.
void installMissions();

}  // namespace zorvy
