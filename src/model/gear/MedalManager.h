// The limits of the medal feature, and the kinds of exploration.
#pragma once

#include <string>

namespace zorvy {

/// The value is the request's `type`.
enum class MedalExploration {
    GoldOnce = 1,
    GoldTen = 2,
    GoldFifty = 3,
    DiamondOnce = 4,
    DiamondTen = 5,
    DiamondFifty = 6,
    GoldFiveHundred = 7,
};

namespace MedalManager {

inline constexpr int MEDAL_NUMBER_MAX = 200;
/// What each exploration for diamonds costs.
inline constexpr int EXPLORE_DIAMOND_PRICE = 100;
/// The player level at which a ship gets its first medal slot.
inline constexpr int OPEN_MEDAL_LEVEL = 40;

inline constexpr MedalExploration EXPLORE_INDEX_GOLD[] = {MedalExploration::GoldOnce, MedalExploration::GoldTen,
                                                          MedalExploration::GoldFifty,
                                                          MedalExploration::GoldFiveHundred};
inline constexpr MedalExploration EXPLORE_INDEX_DIAMOND[] = {
    MedalExploration::DiamondOnce, MedalExploration::DiamondTen, MedalExploration::DiamondFifty};

/// How many explorations one request makes.
int explorationCount(MedalExploration kind);

struct Verdict {
    bool isErr = false;
    std::string errInfo{};
};

/// Whether the exploration may be asked for. One that is paid in gold is left to the server.
Verdict CanExplor(MedalExploration kind);

}  // namespace MedalManager
}  // namespace zorvy
