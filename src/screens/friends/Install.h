#pragma once

namespace zorvy {

/// Registers the friends page.
void installFriends();

}  // namespace zorvy
