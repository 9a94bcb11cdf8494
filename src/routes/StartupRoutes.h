#pragma once

// The screens of the start that the player can see again later.

namespace zorvy::route {

/// The operator's notice, with the page that was fetched at the start.
struct Notice {
    bool notShowVersion = false;
};

/// The opening video.
struct StartCgVideo {};

}  // namespace zorvy::route
