#pragma once

namespace zorvy {

/// Registers the treasure hunt and the panel that offers challenge tokens.
void installHunt();

}  // namespace zorvy
