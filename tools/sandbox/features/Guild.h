#pragma once

// The server's guilds: one for each camp, to which all of the cast in that camp belong.

#include <string>
#include <vector>

#include "protocol/guild.pb.h"
#include "tools/sandbox/features/Cast.h"

namespace zorvy::sandbox {

inline constexpr int kCamps = 3;

bool isInGuild();
pb::GuildData guildOfCamp(int camp);
/// The strongest first, who leads; then the player, if that is the player's guild.
std::vector<OtherPlayer> membersOfCamp(int camp);
/// Empty for a player without a guild.
std::string guildNameOf(const OtherPlayer& other);

}  // namespace zorvy::sandbox
