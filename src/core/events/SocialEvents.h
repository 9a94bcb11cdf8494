#pragma once

// Events about friends, mail and chat.

#include <optional>
#include <string>

#include "core/TextPiece.h"

namespace zorvy::event {

struct Friend_Open {};
struct Friend_Close {};
struct Friend_Update {};
struct Mail_Update {};

struct Email_Send {
    std::string uid{};
    std::string text{};
};

struct Chat_Open {
    std::optional<int> label{};  ///< The channel to open.
    std::string name{};          ///< The receiver of a private message.
};

struct Chat_Update {
    std::optional<int> type{};  ///< The channel of the new line, when that is what has changed.
};

struct Chat_Close {};

struct Chat_ShowBtn {
    bool visible = false;
};

struct Chat_Send_Private {};

struct Chat_SetName {
    std::string name{};
};

struct Chat_Action_Open {};
struct Chat_Action_Close {};
struct Friend_Fix_Update {};

struct MailAction {
    std::string id{};
    int action = 0;
    int mailid = 0;
};

struct Friend_SendRobTimes {
    int count = 1;
};

struct InviteFriendUpdate {};
struct Main_Chat_Update {};

/// The marquee hands a broadcast to the chat, as a system line of the world channel.
struct Chat_Broadcast {
    int _bcid = 0;   ///< The row of BroadcastTemplate.
    int _exIdx = 0;  ///< Counts arrivals, to keep the order within a second.
    TextPieces content{};
    /// Set for the kinds of broadcast whose lines are grouped by player: that player's name.
    std::optional<std::string> groupName{};
};

}  // namespace zorvy::event
