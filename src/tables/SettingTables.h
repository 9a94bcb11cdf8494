// The design tables of settings that several features share.
#pragma once

#include <string>

#include "tables/Table.h"

namespace zorvy {

/// The rows of `GlobalConfTemplate` that the client reads.
enum class GlobalConf {
    GuildBadgeCost = 1,
    GuildRejoinHours = 2,
    MineTokenSeconds = 6,
    NextDayGiftShip = 16,
};

struct GlobalConfTemplate : Table<GlobalConfTemplate> {
    COLUMN(int, id);
    COLUMN(int, num);
    COLUMN(std::string, des);

    static int valueOf(GlobalConf setting, int fallback = 0) {
        const GlobalConfTemplate* row = find(static_cast<int>(setting));
        return row ? row->num : fallback;
    }
};

/// A player level for each range of the server's age in days.
struct ChatServerTemplate : Table<ChatServerTemplate> {
    COLUMN(int, serverDaysmin);
    COLUMN(int, serverDaysmax);
    COLUMN(int, level);
};

/// The levels of the friends that suit a player of each level.
struct FriendLevelLimitTemplate : Table<FriendLevelLimitTemplate> {
    COLUMN(int, level);
    COLUMN(int, lowLimit);
    COLUMN(int, highLimit);
};

}  // namespace zorvy
