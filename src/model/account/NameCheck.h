#pragma once

// The rules for the names that players give, and the dice that roll one.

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

}  // namespace zorvy::NameCheck
