#pragma once

// The server's guilds: one for each camp, to which all of the cast in that camp belong, many small ones that review
// applications, and the one that the player may found.

#include <string>
#include <vector>

#include "protocol/guild.pb.h"
#include "tools/sandbox/features/Cast.h"

namespace zorvy::sandbox {

inline constexpr int kCamps = 3;
enum GuildPosition { kLeader, kDeputy, kMember };

bool isInGuild();
pb::GuildData guildOfCamp(int camp);
/// The strongest first, who leads; then the player, if that is the player's guild.
std::vector<OtherPlayer> membersOfCamp(int camp);
/// The player's own guild, the player included; empty without one.
std::vector<OtherPlayer> membersOfOwnGuild();
/// The post of someone in the player's guild.
GuildPosition positionOf(const std::string& uid);
/// Empty for a player without a guild.
std::string guildNameOf(const OtherPlayer& other);

}  // namespace zorvy::sandbox
