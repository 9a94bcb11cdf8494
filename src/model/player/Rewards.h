// Rewards as messages carry them and as screens show them.
#pragma once

#include <string>
#include <vector>

#include "tables/Reward.h"

namespace pb {
class DropData;
class DropList;
}  // namespace pb

namespace zorvy {

Reward toReward(const pb::DropData& drop);
std::vector<Reward> toRewards(const pb::DropList& drops);

/// A reward with all that is needed to draw it. By default, it is the stand-in for one that no table knows.
struct DropInfo : Reward {
    std::string icon = "icon_empty.png";
    std::string iconSmall{};  ///< of a currency
    std::string name = "-";
    std::string desc = "-";
    int quality = 1;
    bool isPiece = false;
    std::string imgType{};   ///< a crew member's post
    std::string imgStyle{};  ///< a crew member's set
};

}  // namespace zorvy
