// The design tables of the limited activities' exchanges of points and of items.
#pragma once

#include <string>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

/// The points exchange of recharge for gifts: what its points buy.
struct RechargeExchangeTemplate : Table<RechargeExchangeTemplate> {
    COLUMN(int, id);
    COLUMN(int, costscore);   ///< points for one unit
    COLUMN(int, timeslimit);  ///< exchanges allowed during the activity; -1 for no limit
    COLUMN(RewardKind, type);
    COLUMN(int, item, rewardIdOf("type"));
    COLUMN(int, count);
    COLUMN(std::string, desc);  ///< the name shown
    COLUMN(bool, bling);
    COLUMN(bool, isbroadcast);

    Reward reward() const { return {type, item, count}; }
};

/// The treasure exchange's rows: the rewards that the collected relics are handed in for.
struct TreasureExchangeTemplate : Table<TreasureExchangeTemplate> {
    COLUMN(int, index);
    COLUMN(int, activityType);  ///< the row set: 1 the usual, 2 the festive
    COLUMN(RewardKind, type);
    COLUMN(int, id, rewardIdOf("type"));
    COLUMN(int, num);
    COLUMN(int, times);  ///< exchanges allowed to one player; -1 for no limit

    Reward reward() const { return {type, id, num}; }
};

}  // namespace zorvy
