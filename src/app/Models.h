#pragma once

namespace zorvy {

/// Has every data model register its listeners. Models hear a message in this order, and before any screen.
void initModels();

}  // namespace zorvy
