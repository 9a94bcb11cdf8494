// The shared popups that show rewards and say where things are to be had.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DrawAgain.h"
#include "tables/Reward.h"

namespace zorvy::route {

/// What a claim, a draw or a gift has given.
struct AwardDetail {
    std::vector<Reward> rewards{};
    std::function<void()> closeCB{};
};

/// The picture, name and description of anything that can be a reward.
struct ItemDetail {
    Reward reward{};
    /// For the piece of a ship or commander, a button leads to where more are won.
    bool offerPieces = true;
};

/// Where something is to be had.
struct PopJump {
    enum Kind { JUMP_TechDot, JUMP_Skill, JUMP_TainBoom, JUMP_TechBook, JUMP_CrewSeek, JUMP_CaptainPiece };

    Kind kind = JUMP_TechDot;
};

/// What a chest, a day or a tier will give.
struct RewardPreview {
    std::vector<Reward> rewards{};
    /// A line beside a star, such as "12/30".
    std::optional<std::string> stars{};
    /// Text keys in place of the popup's own title and line.
    std::optional<std::string> title{};
    std::optional<std::string> note{};
};

/// What the limited shop may offer, or with `showType` "expedition" what an expedition chest may hold.
struct ShopAward {
    std::string showType{};
};

struct RewardOne {
    Reward data{};
    DrawAgain again{};
};

/// While this popup is open, opening it again only replaces its list.
struct RewardMore {
    enum class Mode {
        Normal = 0,
        FiftyDraws = 4,
        ResultOnly = 5,  ///< No again button, icons that can be tapped, and `cbR` after any closing.
    };

    std::vector<Reward> list{};
    Mode mode = Mode::Normal;
    DrawAgain again{};
    std::function<void()> closeViewCB{};
};

}  // namespace zorvy::route
