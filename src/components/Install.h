#pragma once

namespace zorvy {

/// Registers the routes of the shared popups, and the events that open them.
void installComponents();

}  // namespace zorvy
