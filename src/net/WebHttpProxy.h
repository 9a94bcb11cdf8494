#pragma once

// The one channel to the web server: a POST with the busy overlay around it, and the toast when it fails.

#include <optional>
#include <string>

#include "host/Http.h"
#include "net/WebMessageType.h"

namespace zorvy::WebHttpProxy {

/// `done` gets the outcome, whatever it is. With `onlySend` there is neither overlay nor toast.
void send(WebMessageType type, const std::optional<std::string>& body, bool onlySend, Http::Completion done);

}  // namespace zorvy::WebHttpProxy
