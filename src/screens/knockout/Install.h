#pragma once

namespace zorvy {

/// Registers the daily knockout's screens.
void installKnockout();

}  // namespace zorvy
