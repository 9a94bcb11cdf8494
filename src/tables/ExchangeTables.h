// The design tables of the limited activities' exchanges of points and of items.
#pragma once

#include <string>
#include <vector>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

/// What the points of recruiting agents buy in the super exchange.
struct SuperExchangeTemplate : Table<SuperExchangeTemplate> {
    COLUMN(int, id);
    COLUMN(int, costscore);  ///< points for one unit
    COLUMN(RewardKind, type);
    COLUMN(int, item, rewardIdOf("type"));
    COLUMN(int, count);       ///< units that one exchange gives
    COLUMN(int, timeslimit);  ///< exchanges allowed during the activity; -1 for no limit
    COLUMN(std::string, desc);
    COLUMN(int, isflash);
    COLUMN(int, isbroadcast);
    COLUMN(int, sort);  ///< place in the list, ascending

    Reward reward() const { return {type, item, count}; }
};

/// What box points buy.
struct BoxExchangeTemplate : Table<BoxExchangeTemplate> {
    COLUMN(int, id);
    COLUMN(int, costscore);
    COLUMN(RewardKind, itemtype);
    COLUMN(int, itemid, rewardIdOf("itemtype"));
    COLUMN(int, itemcount);
    COLUMN(int, timeslimit);
    COLUMN(std::string, name);
    COLUMN(int, isflash);  ///< above 0, the goods glow
    COLUMN(int, isbroadcast);
    COLUMN(int, sortID);

    Reward reward() const { return {itemtype, itemid, itemcount}; }
};

/// What the points of recruiting commanders buy.
struct CaptainExchangeTemplate : Table<CaptainExchangeTemplate> {
    COLUMN(int, id);
    COLUMN(int, costscore);
    COLUMN(RewardKind, type);
    COLUMN(int, item, rewardIdOf("type"));
    COLUMN(int, count);
    COLUMN(int, timeslimit);
    COLUMN(std::string, desc);
    COLUMN(int, bling);
    COLUMN(int, isbroadcast);
    COLUMN(int, sortID);

    Reward reward() const { return {type, item, count}; }
};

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
    static constexpr int kSlots = 5;

    COLUMN(int, index);
    COLUMN(int, activityType);  ///< the row set: 1 the usual, 2 the festive
    COLUMN(RewardKind, type);
    COLUMN(int, id, rewardIdOf("type"));
    COLUMN(int, num);
    COLUMN(int, times);  ///< exchanges allowed to one player; -1 for no limit
    // The items that one exchange takes; a count of 0 leaves the slot out. The fifth is the special relic.
    COLUMN(int, propid1, refersTo("ItemTemplate"));
    COLUMN(int, propnum1);
    COLUMN(int, propid2, refersTo("ItemTemplate"));
    COLUMN(int, propnum2);
    COLUMN(int, propid3, refersTo("ItemTemplate"));
    COLUMN(int, propnum3);
    COLUMN(int, propid4, refersTo("ItemTemplate"));
    COLUMN(int, propnum4);
    COLUMN(int, propid5, refersTo("ItemTemplate"));
    COLUMN(int, propnum5);
    COLUMN(int, boardcast);  ///< 1 has the exchange announced to every player

    Reward reward() const { return {type, id, num}; }
    /// The item and count of each slot from 1, whether or not it is needed.
    Reward slot(int position) const {
        const int ids[kSlots] = {propid1, propid2, propid3, propid4, propid5};
        const int counts[kSlots] = {propnum1, propnum2, propnum3, propnum4, propnum5};
        if (position < 1 || position > kSlots) return {};
        return {RewardKind::Item, ids[position - 1], counts[position - 1]};
    }
    /// The slots that are needed.
    std::vector<Reward> needs() const {
        std::vector<Reward> needed;
        for (int position = 1; position <= kSlots; ++position) {
            if (slot(position).count > 0) needed.push_back(slot(position));
        }
        return needed;
    }
};

}  // namespace zorvy
