#pragma once

namespace zorvy {

/// The guild's screens, and the way in from the harbour.
void installGuild();

}  // namespace zorvy
