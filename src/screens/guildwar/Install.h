#pragma once

namespace zorvy {

/// Registers the guild war's screens.
void installGuildWar();

}  // namespace zorvy
