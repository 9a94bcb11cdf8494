#pragma once

namespace zorvy {

/// Registers the gold island.
void installMine();

}  // namespace zorvy
