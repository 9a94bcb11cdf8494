#pragma once

// The guild war of the player's guild, on a season that opens its registration on the day the sandbox first hears of
// it: one day of registration, two of qualifiers and four of the bracket.

#include "protocol/replay.pb.h"

namespace zorvy::sandbox {

/// Fills the replay of a guild-war battle. False when there is no such battle.
/// The merit that the player has won in the season's battles.
int guildWarMerit();
/// The days of the season whose battle has begun, from 0 on the day of registration.
int guildWarBattlesBegun();

bool replayGuildWarBattle(const std::string& battleId, pb::DseBattleReply& reply);

}  // namespace zorvy::sandbox
