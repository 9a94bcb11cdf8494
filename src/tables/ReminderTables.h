// The design table of the notifications that call an absent player back.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

enum class ReminderType { Daily = 1, OilFull = 2, SuppliesReady = 3, OnDates = 5, Weekly = 6, MineFinished = 7 };

struct MessageTemplate : Table<MessageTemplate> {
    COLUMN(int, id);
    COLUMN(ReminderType, type);
    COLUMN(int, platform);
    COLUMN(std::string, time);  ///< "hh:mm:ss" in the server's zone
    COLUMN(int, para1);         ///< for oil, the stock from which no reminder is due
    COLUMN(int, para2);
    COLUMN(std::vector<std::string>, para3);  ///< the dates, or the weekdays from 0 for Sunday
    COLUMN(std::string, title);
    COLUMN(std::string, desc);
};

}  // namespace zorvy
