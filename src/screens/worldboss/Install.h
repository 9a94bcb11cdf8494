#pragma once

namespace zorvy {

/// Registers the world boss's screen.
void installWorldBoss();

}  // namespace zorvy
