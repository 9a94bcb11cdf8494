#pragma once

namespace zorvy {

/// Registers the daily events and the oil-field guard.
void installDaily();

}  // namespace zorvy
