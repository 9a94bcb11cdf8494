#pragma once

namespace zorvy {

/// Registers the ranking screen.
void installRanking();

}  // namespace zorvy
