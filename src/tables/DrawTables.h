// The design tables of the agent draw and the random shop.
#pragma once

#include <string>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

enum class EngineerGrade { Junior = 1, Middle = 2, Senior = 3, Ace = 4 };

/// How a draw is paid: the `mode` of its request.
enum class DrawPayment { Free = 1, Diamonds = 2, Token = 3 };

/// The grades of the draw in which an agent is sent out for ships; -1 means none, or not sold.
struct EngineerDataTemplate : Table<EngineerDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, freeCount);
    COLUMN(int, cd);                                ///< seconds between free draws
    COLUMN(int, itemId, refersTo("ItemTemplate"));  ///< the order that pays for a draw
    COLUMN(int, freeitemId, refersTo("ItemTemplate"));
    COLUMN(int, credit);      ///< diamonds for one draw
    COLUMN(int, gamblegold);  ///< gold given with each draw
    COLUMN(int, creditmore);  ///< diamonds for ten draws

    /// -1 where diamonds buy none. The discount halves the price of a single draw.
    int diamondPrice(bool ten, bool discounted) const {
        if (ten) return creditmore;
        return discounted && credit > 0 ? credit / 2 : credit;
    }
};

/// The goods from which the server draws the random shop's offers.
struct RandomShopDataTemplate : Table<RandomShopDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, shopType, refersTo("RandomShopRefreshTemplate"));
    COLUMN(bool, enable);
    COLUMN(RewardKind, itemType);
    COLUMN(int, itemId, rewardIdOf("itemType"));
    COLUMN(int, itemCount);
    COLUMN(int, buyCount);  ///< purchases allowed while it is on offer
    COLUMN(int, Weight);
    COLUMN(std::string, name);
    COLUMN(CostType, costType);
    COLUMN(int, costValue);
    COLUMN(int, DailyTimes);
    COLUMN(bool, IsSpecial);

    Reward reward() const { return {itemType, itemId, itemCount}; }
};

struct RandomShopRefreshTemplate : Table<RandomShopRefreshTemplate> {
    COLUMN(int, id);  ///< the random-shop type
    COLUMN(int, freeCount);
    COLUMN(int, freeTime);                          ///< minutes between free refreshes
    COLUMN(int, itemId, refersTo("ItemTemplate"));  ///< the token that pays for a refresh
    COLUMN(int, cashCost);
};

}  // namespace zorvy
