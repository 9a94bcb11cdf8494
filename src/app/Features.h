#pragma once

namespace zorvy {

/// Has every feature register its routes and the events that open its screens.
void installFeatures();

}  // namespace zorvy
