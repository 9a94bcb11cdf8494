#pragma once

namespace zorvy {

/// Registers the routes of the bag and of the dialogs that show what an item gave.
void installBag();

}  // namespace zorvy
