#pragma once

namespace zorvy {

/// Registers the chat window, the main screen's strip and the card of another player.
void installChat();

}  // namespace zorvy
