// What the cards and rows of other players offer. A refusal shows its reason and sends nothing.
#pragma once

#include <optional>
#include <string>

namespace zorvy::PlayerActions {

void addFriend(const std::string& uid, const std::string& name, int level);
/// Opens the chat on the private tab, addressed to that player.
void whisper(const std::string& name);
/// Asks first. A player who is blocked already is reported only with `tellIfBlocked`.
void askToBlock(const std::string& uid, const std::string& name, bool tellIfBlocked = false);
void askToUnblock(const std::string& uid, const std::string& name);
void askToDeleteFriend(const std::string& uid, const std::string& name);
/// Whether the invitation was sent. A camp that is not known passes.
bool inviteToGuild(const std::string& uid, std::optional<int> camp, int level);

}  // namespace zorvy::PlayerActions
