// Who may chat and at what price, and the sentences of a guild's notices.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

struct ChatCostTemplate : Table<ChatCostTemplate> {
    COLUMN(int, id);         ///< 1 is the day's first message beyond the free ones
    COLUMN(int, costValue);  ///< in diamonds
};

struct ChatLimitTemplate : Table<ChatLimitTemplate> {
    COLUMN(int, id);
    COLUMN(int, level);          ///< the lowest of the row
    COLUMN(int, freeTimes);      ///< free messages a day
    COLUMN(int, activeRequire);  ///< the activeness needed after the day's first message
};

struct TalkDataTemplate : Table<TalkDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, title);
    COLUMN(std::string, content);
    COLUMN(std::vector<std::string>, color);  ///< one per place
};

}  // namespace zorvy
