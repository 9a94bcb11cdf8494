#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/TextPiece.h"

namespace zorvy {

/// The values for the "%s" places of a broadcast or a mail. Places count from 1, as the server's layouts do, and one
/// that the server left out reads as empty.
struct MessageParams {
    std::vector<std::string> texts;
    /// By place, in hexadecimal, with or without a "#".
    std::vector<std::string> color;

    bool has(std::size_t place) const { return place <= texts.size(); }
    std::string text(std::size_t place) const { return has(place) ? texts[place - 1] : ""; }
    /// 0 for a text that is no number.
    int number(std::size_t place) const;

    void set(std::size_t place, std::string text);
    void set(std::size_t place, std::string text, std::string hexColor);
    void setColor(std::size_t place, std::string hexColor);
    void endAfter(std::size_t place) { texts.resize(place); }

    /// The sentence with its places filled. Its own words, and values without a colour, are white.
    TextPieces fill(std::string_view sentence) const;
};

// Names that both broadcasts and mails give to codes.

/// "-" for an unknown row of ArmygroupBossTemplate.
std::string guildBossName(int bossRow);
std::string paradeName(int kind);

}  // namespace zorvy
