#pragma once

namespace zorvy::sandbox {

/// Has every feature register its handlers, data messages and hooks.
void installFeatures();

}  // namespace zorvy::sandbox
