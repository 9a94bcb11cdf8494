// The design tables of the activities that reward recharging.
#pragma once

#include <string>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

/// Packs that are sold for money.
template <class Row>
struct PaidPackTable : Table<Row> {
    COLUMN(int, id);
    COLUMN(int, type);          ///< the tab: 1 resources, 2 growth
    COLUMN(std::string, mark);  ///< the badge; empty for none
    COLUMN(std::string, name1);
    COLUMN(std::string, des);
    COLUMN(int, giftId, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, cashId, refersTo("CashDataTemplate"));  ///< the paid product
    COLUMN(int, oldCost);
    COLUMN_AS(int, continueDays, "continue");
    COLUMN(int, continueGift, refersTo("GiftDataTemplate", "id"));
    COLUMN(std::string, img);
    COLUMN(RewardKind, showtype);
    COLUMN(int, showid);
};

/// The single-recharge offers.
struct SpecialsupplyTemplate : PaidPackTable<SpecialsupplyTemplate> {};
/// The offers for new players.
struct NewuserspecialTemplate : PaidPackTable<NewuserspecialTemplate> {};

/// The outcomes of a recharge crit. The rows of one `groupid` belong to one purchase, the plain outcome first.
struct HappychargeTemplate : Table<HappychargeTemplate> {
    COLUMN(int, id);
    COLUMN(int, groupid);
    COLUMN(int, realcash);  ///< diamonds received
    COLUMN(int, pro);       ///< chance in 1/10000
    COLUMN(int, cashid);
    COLUMN(bool, boardcast);
    COLUMN(int, addmoney);  ///< diamonds of the plain purchase
    COLUMN(int, btndes);    ///< price in yuan
    COLUMN(std::string, des1);
    COLUMN(std::string, colordes);  ///< follows `des1` in the broadcast
    COLUMN(int, buyid);
};

/// A gift for having recharged so much.
template <class Row>
struct RechargeTierTable : Table<Row> {
    COLUMN(int, id);
    COLUMN(int, cashCount);  ///< in the unit of the activity's progress
    COLUMN(int, reward, refersTo("GiftDataTemplate", "id"));
};

/// The chests of the recharge crit.
struct HappychargeawardTemplate : RechargeTierTable<HappychargeawardTemplate> {};
/// The tiers of the recharge rebate, in tenths of a yuan.
struct RechargeRewardTemplate : RechargeTierTable<RechargeRewardTemplate> {};

/// The tiers of the cumulative recharge, in tenths of a yuan.
struct RechargeMannersTemplate : RechargeTierTable<RechargeMannersTemplate> {
    COLUMN(int, gifttype);  ///< the set, which the activity's switch chooses
    COLUMN(std::string, des);
    COLUMN(std::string, img_show);
    COLUMN(std::string, name);
};

struct SpecialRechargeTemplate : Table<SpecialRechargeTemplate> {
    COLUMN(int, index);
    COLUMN(int, rechargeamount);  ///< in yuan
    COLUMN(int, rechargegift, refersTo("GiftDataTemplate", "id"));
};

/// A step of a ladder of recharge for gifts: the n-th counted recharge of its tier's price.
struct RechargeGiftTemplate : Table<RechargeGiftTemplate> {
    COLUMN(int, id);
    COLUMN(int, rechargeCount, refersTo("CashDataTemplate"));  ///< the tier's product
    COLUMN(int, giftid, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, score);                             ///< points that come with the gift
    COLUMN_AS(int, rechargeTime, "Recharge_time");  ///< the step, from 1
    COLUMN_AS(int, rechargeGroup, "Recharge_group");
    COLUMN(int, rechargeprice);  ///< in yuan
};

/// The two featured rewards of recharge for gifts: a reward, then a ship.
struct RechargeConfigTemplate : Table<RechargeConfigTemplate> {
    COLUMN(int, index);
    COLUMN(int, id);
    COLUMN(RewardKind, type);
    COLUMN(int, item, rewardIdOf("type"));
    COLUMN(int, count);
    COLUMN(std::string, remarks);

    Reward reward() const { return {type, item, count}; }
};

/// The daily recharge: the day chests, and today's gift, which every row repeats.
struct EverydaychargeTemplate : Table<EverydaychargeTemplate> {
    COLUMN(int, id);  ///< the day, 1 to 7
    COLUMN(int, awardid, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, chargegift, refersTo("GiftDataTemplate", "id"));
    // Ranges of GiftDataTemplate's index: the chest's preview, and today's gift.
    COLUMN(int, beginid1, refersTo("GiftDataTemplate"));
    COLUMN(int, endid1, refersTo("GiftDataTemplate"));
    COLUMN(int, beginid2, refersTo("GiftDataTemplate"));
    COLUMN(int, endid2, refersTo("GiftDataTemplate"));
};

/// The recharge streak's reward of each day, and the eighth for every day paid.
struct RechargeEverydayTemplate : Table<RechargeEverydayTemplate> {
    COLUMN(int, id);
    COLUMN(int, giftId, refersTo("GiftDataTemplate", "id"));
};

// The server's settings for its own recharge announcements.

struct FakeRechargeTemplate : Table<FakeRechargeTemplate> {
    COLUMN(int, id);
    COLUMN(int, weight);
};

struct FakeRechargeTimeTemplate : Table<FakeRechargeTimeTemplate> {
    COLUMN(int, id);
    COLUMN(int, bottom);
    COLUMN(int, top);
};

}  // namespace zorvy
