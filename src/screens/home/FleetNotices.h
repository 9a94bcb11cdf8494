#pragma once

namespace zorvy {

/// Sets the red dots of the line-up, the shipyard and the parts centre from what the player can do there now.
void announceFleetNotices();

}  // namespace zorvy
