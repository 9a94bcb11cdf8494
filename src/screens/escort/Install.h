#pragma once

namespace zorvy {

/// The armament escort.
void installEscort();

}  // namespace zorvy
