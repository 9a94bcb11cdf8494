// Mail, friends and chat.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zorvy {
class Node;
}

namespace zorvy::route {

struct Mail {};

/// Does what `event::Friend_Open` does.
struct Friends {};

/// The friends page itself, which FriendManage opens once it has lists to show. While it is open, nothing happens.
struct FriendView {};

/// Writes a message that reaches another player as mail.
struct WriteMessage {
    std::string uid{};
    std::string name{};
    bool isReply = false;
};

/// Does what `event::Chat_Open` does without a channel.
struct Chat {};

/// Fills the main menu's chat area with the latest lines and keeps them up to date. The menu handles taps on it.
struct ChatStrip {
    Node* parent = nullptr;
};

/// Another player's card, with what can be done about that player.
struct ChatMenu {
    /// Where the portrait was tapped.
    enum class Mode { Chat = -1, Plain, GuildCard, GuildRow, Tournament, GoldIsland };

    Mode mode = Mode::Plain;
    std::string uid{};
    std::string name{};
    int head = 0;
    int level = 0;
    int viplevel = 0;
    int militaryrank = 1;
    std::optional<int> camp{};
    std::int64_t power = 0;
    std::string guildname{};
    int region = 1;
};

}  // namespace zorvy::route
