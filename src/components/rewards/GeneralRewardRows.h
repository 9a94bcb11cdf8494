// What the reward lists of the ranked and tiered activities hold.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Color.h"
#include "tables/Reward.h"

namespace zorvy {

struct DiscountShopItemTemplate;

/// The `type` of `event::Show_LimitActivity_RewardView`; its `param` is given where there is one.
enum class RewardListType {
    LimitTank = 1,  ///< the ship
    SlotMachine = 2,
    Arsenal = 3,
    WolfDen = 4,       ///< the ship
    WishingTree = 5,   ///< the drop list
    LimitCaptain = 6,  ///< the commander
    CrazyDiscount = 7,
    GuildWar = 8,
    GeneralsGlory = 9,  ///< the commander
    GlobalArena = 10,
    Parade = 11,
    GunSalute = 51,
};

/// A rank or tier with its rewards, or else, with neither `id` nor `desc`, a line of a prize pool.
struct GeneralRewardRow {
    std::vector<Reward> itemList{};
    /// The rank that a row without `desc` shows: 1, 2, 3 for "3 - 5" and 4 for "6 - 10".
    int id = 0;
    std::string desc{};
    std::optional<Color> descColor{};
    /// The size of `desc`; without one, the row's own.
    std::optional<float> descFontSize{};
    /// The player's own grade or rank.
    bool isSelf = false;
    bool hideEffect = false;

    bool isRanked() const { return id != 0 || !desc.empty(); }
};

/// Tabs count from 1. An unknown type has no rows.
std::vector<GeneralRewardRow> generalRewardRows(RewardListType type, int tab, int param = 0);

/// What the crazy discount may offer: each item once, by the earliest place among its offers.
std::vector<Reward> discountGoods(std::span<const DiscountShopItemTemplate> offers);

}  // namespace zorvy
