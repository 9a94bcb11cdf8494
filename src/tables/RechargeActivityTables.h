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
    COLUMN(int, giftId);
    COLUMN(int, cashId);  ///< the paid product
    COLUMN(int, oldCost);
    COLUMN_AS(int, continueDays, "continue");
    COLUMN(int, continueGift);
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

}  // namespace zorvy
