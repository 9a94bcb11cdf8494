#pragma once

namespace zorvy {

/// Registers the routes of the expedition's screens.
void installExpedition();

}  // namespace zorvy
