// The design table of what is sold for real money.
#pragma once

#include <string>

#include "tables/Table.h"

namespace zorvy {

/// The diamond packs (1 to 6) and the two month cards (7 and 8).
struct CashDataTemplate : Table<CashDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, sale);      ///< the price in yuan
    COLUMN(int, cash);      ///< diamonds credited
    COLUMN(int, firstGet);  ///< extra diamonds of the first purchase
    COLUMN(std::string, icon, picture());
    COLUMN(int, dayCount);  ///< days that a card lasts
    COLUMN(int, dayGet);
    COLUMN(int, dayLimit);  ///< days of a card that may be held
    COLUMN(int, sort);
    COLUMN(int, activityGet);  ///< extra diamonds of a repeat purchase during the recharge rebate
    COLUMN(int, label);
    COLUMN(int, firstRecharge);
    COLUMN(int, activitySwitch);
    COLUMN(int, activityRedbag);  ///< guild red-packet points
    COLUMN(int, type);
    COLUMN(std::string, carddes);  ///< what a card gives each day
    COLUMN(std::string, norecharge);
    COLUMN(std::string, temp1);  ///< for some stores: the kind of goods,
    COLUMN(double, temp2);       ///< the amount in yuan
    COLUMN(int, temp3);          ///< and the quantity
};

}  // namespace zorvy
