// The design tables of the limited shop.
#pragma once

#include <string>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

/// The goods that the server draws three at a time, each at a discount and each to be bought once.
struct LimitShopTemplate : Table<LimitShopTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(RewardKind, type);
    COLUMN(int, item, rewardIdOf("type"));
    COLUMN(int, count);
    COLUMN(int, quality);  ///< the cell's frame, 3 to 5; -1 for none
    COLUMN(CostType, costType);
    COLUMN(int, cost);  ///< the former price, struck through
    COLUMN(int, discountCost);
    COLUMN(int, rnd);
    COLUMN(int, countLimit);

    Reward reward() const { return {type, item, count}; }
};

/// The diamonds of the n-th paid refresh; the last row holds from there on.
struct LimitShopRefreshTemplate : Table<LimitShopRefreshTemplate> {
    COLUMN(int, count);
    COLUMN(int, costCash);
};

/// Every kind of goods that the shop can offer, for its preview.
struct LimitShopViewTemplate : Table<LimitShopViewTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(RewardKind, type);
    COLUMN(int, item, rewardIdOf("type"));
    COLUMN(int, count);
};

}  // namespace zorvy
