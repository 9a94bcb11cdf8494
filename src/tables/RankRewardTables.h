// What the ranked activities and the guild war give, as their reward lists show it.
#pragma once

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

/// The gifts of the places 1 to 10.
template <class Row>
struct PlaceGiftTable : Table<Row> {
    COLUMN(int, id);
    COLUMN(int, giftid, refersTo("GiftDataTemplate", "id"));
};

struct ParadeRankTemplate : PlaceGiftTable<ParadeRankTemplate> {};
struct RealArsenalTemplate : PlaceGiftTable<RealArsenalTemplate> {};
struct SlotMachineAwardTemplate : PlaceGiftTable<SlotMachineAwardTemplate> {};

/// The same in blocks of ten rows, one for each featured ship or commander.
struct LimitTankTemplate : PlaceGiftTable<LimitTankTemplate> {
    COLUMN(int, tankid, refersTo("TankDataTemplate"));
};

struct LimitCaptainTemplate : PlaceGiftTable<LimitCaptainTemplate> {
    COLUMN(int, captainid, refersTo("CaptainDataTemplate"));
};

struct DiscountRankAwardTemplate : Table<DiscountRankAwardTemplate> {
    COLUMN(int, id);
    COLUMN(int, rank);
    COLUMN(int, gift, refersTo("GiftDataTemplate", "id"));
};

struct DiscountAwardTemplate : Table<DiscountAwardTemplate> {
    COLUMN(int, id);
    COLUMN(int, discountPoints);
    COLUMN(int, reward, refersTo("GiftDataTemplate", "id"));
};

/// What a draw can yield. A currency with a count of 0 is listed without an amount.
template <class Row>
struct PrizeDisplayTable : Table<Row> {
    COLUMN(int, id);
    COLUMN(RewardKind, type);
    COLUMN(int, item, rewardIdOf("type"));
    COLUMN(int, count);

    Reward reward() const { return {type, item, count}; }
};

struct RealArsenalDisplayTemplate : PrizeDisplayTable<RealArsenalDisplayTemplate> {
    COLUMN(int, donatetype);  ///< 1 the basic pool, 2 the advanced one
};

struct WolfViewDisplayTemplate : PrizeDisplayTable<WolfViewDisplayTemplate> {
    COLUMN(int, donatetype);
};

struct TrumpCaptainViewDisplayTemplate : PrizeDisplayTable<TrumpCaptainViewDisplayTemplate> {
    COLUMN(int, donatetype);
};

struct ParadeViewDisplayTemplate : PrizeDisplayTable<ParadeViewDisplayTemplate> {
    COLUMN(int, activity);  ///< the parade's variant
};

/// The key is the last rank of a band, and 0 stands for all ranks after the last band.
struct GlobalGuildBattlePlayerRankAwardTemplate : Table<GlobalGuildBattlePlayerRankAwardTemplate> {
    COLUMN(int, id);
    COLUMN(int, Award, refersTo("GiftDataTemplate", "id"));
};

/// The same by the guild's rank.
struct GlobalGuildBattleGuildRankAwardTemplate : Table<GlobalGuildBattleGuildRankAwardTemplate> {
    COLUMN(int, id);
    COLUMN(int, commanderAward, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, memberCount, refersTo("GiftDataTemplate", "id"));  ///< the other members' gift
};

/// By the result of a match: 0 loss, 1 draw, 2 win.
struct GlobalGuildBattleMatchAwardTemplate : Table<GlobalGuildBattleMatchAwardTemplate> {
    COLUMN(int, id);
    COLUMN(int, contribute);
    COLUMN(int, goldCount);  ///< in 1/10000 of the level's `guildBattleGold`
};

}  // namespace zorvy
