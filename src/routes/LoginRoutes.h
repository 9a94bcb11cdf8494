#pragma once

// The screens before the game.

namespace zorvy::route {

/// The start screen with the server list. Nothing happens when it is open already.
struct Login {};

/// The choice between a QQ and a WeChat login.
struct TXLoginSelect {};

}  // namespace zorvy::route
