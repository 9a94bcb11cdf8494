#pragma once

// Small rules and settings that many features share.

#include <string>
#include <string_view>

namespace zorvy {

/// Empty for an id outside 1 to 8.
std::string getCountry(int id);
/// The badge of a ship type; empty for an unknown one.
std::string getTankTypeImg(int type);

/// Computer opponents have short uids.
constexpr bool isNPC(std::string_view uid) {
    return uid.size() <= 10;
}

/// This edition shares nothing outside the game, so the buttons for it stay hidden.
constexpr bool canUseWeChatShare() {
    return false;
}

inline constexpr int kLowEffects = 1;
inline constexpr int kHighEffects = 2;
int getEffectLevel();
/// Saves it and raises `EffectLevel`. Other values are ignored.
void setEffectLevel(int level);

/// The left edge of the menu that is docked at the right of the window.
float getTheRightX();
void setTheRightX(float x);

}  // namespace zorvy
