#pragma once

namespace zorvy {

/// Registers the award centre.
void installAwards();

}  // namespace zorvy
