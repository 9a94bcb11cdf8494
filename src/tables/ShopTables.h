// The design tables of the standing shops, their sales, and the prices of supplies.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

enum class ShopType { None, Common, Vip, Arena, Guild, CampWar, GuildWar, GlobalArena };

/// The most units that one purchase may ask for.
inline constexpr int kLargestPurchase = 999;

/// The goods of the standing shops.
struct ShopDataTemplate : Table<ShopDataTemplate> {
    static constexpr int kNoLimit = -1;
    static constexpr int kOnceOnly = -2;
    /// A `countLimit` above this is a weekly limit, of the difference.
    static constexpr int kWeeklyLimitBase = 10000;

    COLUMN(int, id);
    COLUMN(bool, enable);
    COLUMN(RewardKind, itemType);
    COLUMN(int, itemId, rewardIdOf("itemType"));
    COLUMN(int, itemCount);
    COLUMN(std::string, name);
    COLUMN(ShopType, shopType);
    COLUMN(CostType, costType);
    COLUMN(int, costValue);
    COLUMN(int, order);
    COLUMN(int, reqLevel);
    COLUMN(int, reqVIPLevel);
    COLUMN(int, countLimit);  ///< units a day, but for the three constants above
    COLUMN(int, reqArenaRank);
    COLUMN(bool, chooseNum);  ///< bought in batches, through the quantity picker

    Reward reward() const { return {itemType, itemId, itemCount}; }
    bool hasWeeklyLimit() const { return countLimit > kWeeklyLimitBase; }
    /// The units that may be bought in the limit's period: ever, in a week or in a day.
    std::optional<int> unitLimit() const {
        if (countLimit == kOnceOnly) return 1;
        if (countLimit < 0) return std::nullopt;
        return hasWeeklyLimit() ? countLimit - kWeeklyLimitBase : countLimit;
    }
};

/// The goods that each group of a shop sale covers.
struct ShopdiscountTemplate : Table<ShopdiscountTemplate> {
    COLUMN(int, id);
    COLUMN(ShopType, shopType);
    COLUMN(int, item_group);
    COLUMN(int, item, refersTo("ShopDataTemplate"));
};

/// The price of the day's n-th purchase of oil.
struct BuyOilDataTemplate : Table<BuyOilDataTemplate> {
    COLUMN(int, count);
    COLUMN(int, costCash);
};

/// The price of the day's n-th paid gold supply.
struct GoldSupplyDataTemplate : Table<GoldSupplyDataTemplate> {
    COLUMN(int, count);
    COLUMN(int, cash);
};

/// The chances of a gold supply's multipliers, by VIP level.
struct SupplyVipTemplate : Table<SupplyVipTemplate> {
    COLUMN(int, vip);
    COLUMN(std::vector<int>, weight);
    COLUMN(std::vector<int>, rate);  ///< parallel: the multiplier
};

}  // namespace zorvy
