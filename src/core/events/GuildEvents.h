/*
 * Gives each guild event a struct type of its own, so an empty struct says all it has to by its
 * type alone, while the others add plain values with defaults. The pb class is only
 * forward-declared: a pointer to it needs no more, but code that reads the message must include
 * its full definition.
 */
#pragma once

// Events about guilds, their shop, boss and red packets.

#include <string>

namespace pb {
class DropData;
}  // namespace pb

namespace zorvy::event {

struct Guild_Close {};

struct GuildData {
    enum class Kind {
        HasGuild,
        NotGuild,
        GuildData,
        GuildList,
        ApplyList,
        GuildApply_Success,
        CreateSuccess,
        GuildMemberList,
        ExitGuild,
        ScienceLvUp
    };
    Kind kind = Kind::HasGuild;
};

struct GuildMemberSelected {
    enum class Type { clicked, reset };
    Type type = Type::clicked;
    std::string uid{};
    bool sel = false;
};

struct GuildRedPacketView {};
struct Guild_Shop_Update {};
struct Guild_Shop_UpdatePoint {};
struct GuildBossOpen {};
struct updateGuildBoss {};
struct endGuildBoss {};
struct closeGuildBossAttack {};
struct UpdateGuildTips {};
struct guildRedPacketPointsUpdate {};
struct GuildRedPacketDailyData {};
struct GuildRedPacketUpdate {};
struct GuildRedPacketDailyRankUpdate {};

struct GuildRedPacketSend {
    int id = 0;
};

struct GuildRedPacketOpenEffect {
    int type = 0;  ///< The RewardKind of the packet.
    // Not owned here, and null unless the sender sets it.
    const pb::DropData* data = nullptr;
};

}  // namespace zorvy::event
