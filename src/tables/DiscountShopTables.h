// The design tables of the crazy-discount shop.
#pragma once

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

struct DiscountShopItemTemplate : Table<DiscountShopItemTemplate> {
    COLUMN(int, id);
    COLUMN(int, position);
    COLUMN(RewardKind, itemType);
    COLUMN(int, itemID, rewardIdOf("itemType"));
    COLUMN(int, itemNum);
    COLUMN(int, weight);
    COLUMN(CostType, moneyType);
    COLUMN(int, moneyAmount);  ///< before the discount
    COLUMN(int, value);
    COLUMN(int, limitTime);
    COLUMN(int, displayOrder);  ///< in the preview of all goods
    COLUMN(bool, confirm2nd);   ///< asks before buying

    Reward reward() const { return {itemType, itemID, itemNum}; }
};

/// The diamonds that the day's n-th paid refresh costs.
struct DiscountRefreshTemplate : Table<DiscountRefreshTemplate> {
    COLUMN(int, id);
    COLUMN(int, discountCost);
    COLUMN(int, itemCost);
};

/// The ranges from which the server draws the discount, in 1/1000 of the full price.
struct DiscountRangeTemplate : Table<DiscountRangeTemplate> {
    COLUMN(int, id);
    COLUMN(int, portion);
    COLUMN(int, minDiscount);
    COLUMN(int, maxDiscount);
};

}  // namespace zorvy
