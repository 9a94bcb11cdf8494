// The design tables of the seven-day events.
#pragma once

#include <string>

#include "tables/Table.h"

namespace zorvy {

/// The titles of the festival seven days.
struct SevenDaysNameTemplate : Table<SevenDaysNameTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
};

/// The gifts of each festival day, which can be taken for 24 hours.
struct SevenDaysTemplate : Table<SevenDaysTemplate> {
    COLUMN(int, day);
    COLUMN(int, reward, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, vipreward, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, viplevel);  ///< needed for `vipreward`
    COLUMN(int, level);
};

/// The goals of the server-open seven-day event.
struct SevenDayEventTemplate : Table<SevenDayEventTemplate> {
    COLUMN(int, id);
    COLUMN(int, day);
    COLUMN(int, groupid);  ///< the kind of goal
    COLUMN(int, param1);
    COLUMN(int, param2);
    COLUMN(int, giftid, refersTo("GiftDataTemplate", "id"));
    COLUMN(std::string, des1);                      ///< the tab's label
    COLUMN(std::string, des2);                      ///< the goal as a sentence
    COLUMN(int, helpid, refersTo("HelpTemplate"));  ///< where the go-to button leads
    COLUMN(int, mark);                              ///< the tab of the day's page, from 1

    int target() const { return param2 != 0 ? param2 : param1; }
};

/// The offer of each day of the server-open seven days, keyed by the day.
struct SevenDayShopTemplate : Table<SevenDayShopTemplate> {
    COLUMN(int, id);
    COLUMN(int, day);
    COLUMN(int, charge);                                      ///< diamonds paid
    COLUMN(int, vip);                                         ///< shown as the requirement when above 0
    COLUMN(int, giftid, refersTo("GiftDataTemplate", "id"));  ///< its first reward is the goods
    COLUMN(int, price);                                       ///< what the goods are worth
};

}  // namespace zorvy
