#pragma once

namespace zorvy {

/// Registers the screens that list, fit, improve and sell parts.
void installParts();

}  // namespace zorvy
