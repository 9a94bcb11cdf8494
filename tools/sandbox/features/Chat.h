#pragma once

// The chat channels, in which the cast keeps a little talk going.

namespace pb {
class DseChatBattleMsg;
}

namespace zorvy::sandbox {

/// Shows a shared battle in the world channel, in the place of the same player's earlier one.
void postSharedBattle(const pb::DseChatBattleMsg& line);

}  // namespace zorvy::sandbox
