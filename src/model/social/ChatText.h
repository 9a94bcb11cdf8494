// Chat entries in words: for a row of the chat window, and for a line of the main screen's strip.
#pragma once

#include <string>

#include "core/TextPiece.h"

namespace zorvy {

struct ChatEntry;

namespace ChatText {

/// "9:05", by the server's zone.
std::string getTime(int time);
/// The sender's present rank if that is the player, or else the one that the entry carries.
int rankOf(const ChatEntry& entry);
/// Who speaks, as that tab puts it.
TextPieces heading(const ChatEntry& entry, int label);
TextPieces message(const ChatEntry& entry, int label);
/// Who fought whom in a shared battle, and in which mode.
std::string battleTitle(const ChatEntry& entry);
/// The channel, the sender and the text in one line.
TextPieces stripLine(const ChatEntry& entry);

}  // namespace ChatText

}  // namespace zorvy
