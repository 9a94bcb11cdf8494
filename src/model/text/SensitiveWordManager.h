#pragma once

// Keeps the texts that players write clean against the list of banned words. Spaces inside a word do not hide it.

#include <string>
#include <string_view>
#include <vector>

namespace zorvy::SensitiveWordManager {

struct Verdict {
    bool found = false;
    /// The text as `filterChar` leaves it, which is the one to send.
    std::string text;
};

/// Checks a text that the player submits, and names the first banned word of the list in a toast.
Verdict sensitive(std::string_view text);
/// Masks the banned words of another player's text with asterisks.
std::string correctWords(std::string_view text);
/// Turns line breaks and tabs into spaces, and trims.
std::string filterChar(std::string_view text);

/// The UTF-8 characters of a text. A cut-off one at the end counts as a character.
std::vector<std::string> getStrArrToReg(std::string_view text);
int strlenUTF8(std::string_view text);
/// The first `limit` characters.
std::string strCutOut(std::string_view text, int limit = 8);
/// As many whole characters as fit into that many bytes.
std::string cutToBytes(std::string_view text, std::size_t bytes);

}  // namespace zorvy::SensitiveWordManager
