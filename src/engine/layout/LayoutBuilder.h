#pragma once

// Makes the nodes of an expanded layout.

#include "engine/widgets/Panel.h"

namespace zorvy {

struct LayoutDocument;

/// The root, with everything arranged and its timeline read. Throws a LayoutError.
Ref<Panel> buildLayout(const LayoutDocument& document);

}  // namespace zorvy
