#pragma once

namespace zorvy {

/// Registers the catalogue and the history of a ship kind.
void installCatalogue();

}  // namespace zorvy
