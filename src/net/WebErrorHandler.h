#pragma once

// Tells the player why the web server refused a request.

namespace zorvy::WebErrorHandler {

/// The value of a reply's `client` that ends the game, as during maintenance.
inline constexpr int kClientMustExit = 105;

/// The code chooses the text; `client` chooses between a toast and the dialog whose button ends the game.
void error(int code, int client);

}  // namespace zorvy::WebErrorHandler
