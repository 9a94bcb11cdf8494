#pragma once

namespace zorvy {

/// Registers the tech centre.
void installScience();

}  // namespace zorvy
