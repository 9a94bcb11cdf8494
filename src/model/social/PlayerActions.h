// What the cards and rows of other players offer. A refusal shows its reason and sends nothing.
#pragma once

#include <optional>
#include <string>

namespace zorvy::PlayerActions {

void addFriend(const std::string& uid, const std::string& name, int level);
/// Opens the chat on the private tab, addressed to that player.
void whisper(const std::string& name);
/// Who asks to block a player: the card that chat lines and portraits open, or the menu of a friend.
enum class BlockAsker { PlayerCard, FriendMenu };
/// Asks first. The friend menu asks as every other confirmation does, and reports a player who is blocked already.
void askToBlock(const std::string& uid, const std::string& name, BlockAsker asker = BlockAsker::PlayerCard);
void askToUnblock(const std::string& uid, const std::string& name);
void askToDeleteFriend(const std::string& uid, const std::string& name);
/// Whether the invitation was sent. A camp that is not known passes.
bool inviteToGuild(const std::string& uid, std::optional<int> camp, int level);

}  // namespace zorvy::PlayerActions
