// The design tables of the games of luck.
#pragma once

#include <string>
#include <vector>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

/// The slot machine's prizes: for each of three reels, nine choices after every prize of the reel before.
struct SlotMachineTemplate : Table<SlotMachineTemplate> {
    COLUMN(int, index);
    COLUMN(int, id);  ///< `PRRNN`: normal or advanced pull, reel, prize
    COLUMN(int, frontID, refersTo("SlotMachineTemplate", "id"));
    COLUMN(RewardKind, type);
    COLUMN(int, item, rewardIdOf("type"));
    COLUMN(int, count);
    COLUMN(int, rnd);

    Reward reward() const { return {type, item, count}; }
};

/// The lucky cat's ten exchanges: what each costs. The bounds of the return are the server's.
struct LuckycatTemplate : Table<LuckycatTemplate> {
    COLUMN(int, ID);
    COLUMN(int, cost);
    COLUMN(int, rewardmin);
    COLUMN(int, rewardmax);
};

/// The bronze, silver and gold tier of the lucky wheel.
struct LuckyWheelRewardTemplate : Table<LuckyWheelRewardTemplate> {
    COLUMN(int, id);
    COLUMN(int, rechargeCount);  ///< in tenths of a yuan
    COLUMN(int, recharge);       ///< the same in yuan
    COLUMN(int, dropid, refersTo("DropDataTemplate", "id"));
};

/// The weights of the card values on each day of the diamond flip.
struct TurnoverTemplate : Table<TurnoverTemplate> {
    COLUMN(int, day);
    COLUMN(int, one);
    COLUMN(int, two);
    COLUMN(int, three);
    COLUMN(int, four);
    COLUMN(int, five);
    COLUMN(int, six);
    COLUMN(int, seven);
    COLUMN(int, eight);
    COLUMN(int, nine);
};

/// The gifts that the thanks feedback offers.
struct TomorrowgiveTemplate : Table<TomorrowgiveTemplate> {
    COLUMN(int, id);
    COLUMN(int, giftid, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, pro);
};

/// The wishing tree's ladder of prizes for points, claimed once each; rows 1 to 6 are the plain tree's and 7 to 12
/// the festive one's.
struct WishingTreePrizeTemplate : Table<WishingTreePrizeTemplate> {
    COLUMN(int, index);  ///< also the bit, counted from 1, of the claimed prizes
    COLUMN(int, func);   ///< the tree: 1 plain, 2 festive
    COLUMN(RewardKind, type);
    COLUMN(int, id, rewardIdOf("type"));
    COLUMN(int, num);
    COLUMN(int, points);
    COLUMN(int, boardcast);  ///< 1 has the win announced to every player

    Reward reward() const { return {type, id, num}; }
};

/// The ship parade's formations: five ships of one class that cross the sea in turn.
struct ParadeTankTemplate : Table<ParadeTankTemplate> {
    COLUMN(int, ID);
    COLUMN(int, type);  ///< the set of formations, which the record names
    COLUMN(std::string, name);
    COLUMN(int, tankid, refersTo("TankDataTemplate"));
    COLUMN(int, limint);  ///< flowers that one player may present; 0 or less for no limit
    COLUMN(int, dropfree, refersTo("ParadeDataTemplate", "id"));
    COLUMN(int, dropcost, refersTo("ParadeDataTemplate", "id"));
    COLUMN(int, velocity);  ///< 1, 2 or 3: a crossing of 10, 15 or 20 s
    COLUMN(int, order);
    COLUMN(std::vector<double>, shipsea);  ///< the wake under each ship: x, y, scale x, scale y, rotation

    bool hasLimit() const { return limint > 0; }
};

/// The prize pools of the ship parade.
struct ParadeDataTemplate : Table<ParadeDataTemplate> {
    COLUMN(int, index);
    COLUMN(int, id);  ///< the pool
    COLUMN(RewardKind, type);
    COLUMN(int, item, rewardIdOf("type"));
    COLUMN(int, count);
    COLUMN(int, rnd);
    COLUMN(std::string, remarks);
};

}  // namespace zorvy
