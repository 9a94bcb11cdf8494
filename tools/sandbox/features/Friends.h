#pragma once

// The challenge tokens that friends have given.

namespace zorvy::sandbox {

/// Takes one of the gifts that wait; false when none can be taken.
bool drawAnyGift();

}  // namespace zorvy::sandbox
