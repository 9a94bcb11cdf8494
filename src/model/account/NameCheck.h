#pragma once

// The rules for the names that players give, the dice that roll one, and the pictures of their heads.

#include <optional>
#include <string>
#include <string_view>

namespace zorvy::NameCheck {

inline constexpr std::size_t kMostNameBytes = 24;
inline constexpr int kMostNameCharacters = 8;
inline constexpr int kHeadsPerCamp = 4;

/// Without line feeds, and without blanks at the ends.
std::string handleNameStr(std::string_view text);
/// Whether the made-up recharge broadcasts use that very name.
bool isInFakeBroadcastNameList(std::string_view name);

// These show the toast of the rule that is broken.

bool checkNotReserved(std::string_view name);
bool checkLength(std::string_view name, std::size_t mostBytes = kMostNameBytes);
/// The name to send for a new role, checked for all but its length; nothing when it is refused.
std::optional<std::string> checkRoleName(std::string_view typed);

/// A random name. Even heads are men, and odd ones women.
std::string getPlayerSexByIdx(int headIndex);

/// A head of one camp's art.
struct Head {
    int camp = 1;
    int index = 1;
};
/// The portraits of the name-first role creation are tagged 1 to 6 for the men and 7 to 12 for the women.
Head headOfPortraitTag(int tag);
/// The icon's file name for a head code: camp * 10 + head, or camp * 100 + portrait tag.
std::string headIconFile(int headCode);

}  // namespace zorvy::NameCheck
