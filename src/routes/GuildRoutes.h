// The guild's screens that its models open.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/guild.pb.h"

namespace zorvy::route {

/// The choice of a badge.
struct Guild_ChgIcon {
    /// Takes the badge, from 1 to 6, once the popup has closed.
    std::function<void(int)> onChosen{};
};

/// The choice of whether applications are reviewed.
struct Guild_Examine {};

/// The guild's hub, for a member.
struct Guild {
    /// 1 information, 2 members, 3 the shop, 4 the list of guilds.
    int tab = 1;
    /// Opens the donations over the hub.
    bool donate = false;
};

/// Where a player without a guild finds or founds one.
struct Guild_NoGuild {};

/// A member's card, with what an officer may do about the member.
struct Guild_MemInfo {
    pb::GuildMemberData member;
};

/// The guild's red packets: the daily ones, those to grab, and sending.
struct GuildRedPacket {
    /// 1 the day's packets, 2 sending, 3 grabbing; without one, where something waits.
    std::optional<int> tab{};
};

/// The guild war's main screen. Enter it by `GuildWarData::openView`.
struct GuildWar {};

/// The members who take part in the guild war.
struct GuildWar_ChooseMember {
    enum class Mode { Choose = 4, ViewOnly = 5 };

    Mode mode = Mode::ViewOnly;
    std::function<void(const std::vector<std::string>& uids)> onChosen{};
};

/// The goods paid with prestige.
struct GuildWar_Shop {};

/// The guild war's rankings of players and of guilds.
struct GuildWar_Rank {};

/// The participants of the champion guild.
struct GuildWar_WorshipJoinList {};

}  // namespace zorvy::route
