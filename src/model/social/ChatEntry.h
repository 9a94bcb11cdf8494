#pragma once

#include <optional>
#include <string>

#include "core/events/SocialEvents.h"
#include "protocol/chat.pb.h"

namespace zorvy {

/// The `chatid` of a guild line.
struct GuildNotice {
    enum : int { None = 0, MineAssist = 1, BossOpened = 2, RedPacket = 3, EscortAssist = 4 };
};

/// One row of a chat list: a player's line, a guild notice, a shared battle, a broadcast or a blocked player.
struct ChatEntry {
    /// The head of the system's own picture, which broadcasts go under.
    static constexpr int kSystemHead = 1000;

    ChatEntry() = default;
    ChatEntry(pb::DseChatMsg message, int channel);
    explicit ChatEntry(const pb::DseChatBattleMsg& record);
    explicit ChatEntry(const pb::BlackListData& blocked);
    /// Stamped with the present time.
    explicit ChatEntry(const event::Chat_Broadcast& news);

    int time() const { return line.time(); }
    bool isSystem() const;
    bool isOwn() const;
    bool isNotice() const { return line.chatid() != GuildNotice::None; }
    /// A notice that asks for help, as against one that only tells.
    bool isInvitation() const;
    /// A battle record that names its kind of battle, which is what can be replayed; a record without it is a line.
    bool isSharedBattle() const { return battle && battle->has_battletype(); }

    /// Who said it, when and on which channel, whatever its kind.
    pb::DseChatMsg line;
    std::optional<pb::DseChatBattleMsg> battle;
    std::optional<event::Chat_Broadcast> broadcast;
    /// Orders the entries of one second.
    int _exIdx = 0;
};

}  // namespace zorvy
