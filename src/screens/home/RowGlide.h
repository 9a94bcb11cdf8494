#pragma once

// A row of the main menu whose entries come and go while it is shown: those that stay glide to their new places and
// those that come fade in, rather than jump.
//
//     glideRow(row, [&] { node("btn_peak").setVisible(true); });

#include <functional>

#include "engine/scene/Node.h"

namespace zorvy {

/// Runs `change`, which shows or hides entries of the row, and lays the row out again.
void glideRow(Node& row, const std::function<void()>& change);

}  // namespace zorvy
