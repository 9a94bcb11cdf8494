// Mail, friends and chat.
#pragma once

namespace zorvy {
class Node;
}

namespace zorvy::route {

struct Mail {};

/// Does what `event::Friend_Open` does.
struct Friends {};

/// Does what `event::Chat_Open` does without a channel.
struct Chat {};

/// Fills the main menu's chat area with the latest lines and keeps them up to date. The menu handles taps on it.
struct ChatStrip {
    Node* parent = nullptr;
};

}  // namespace zorvy::route
