#pragma once

namespace zorvy {

/// The limited events: the challenge of the first week, the double events and the limited expedition.
void installEvents();

}  // namespace zorvy
