// The design tables of daily missions and achievements.
#pragma once

#include <string>

#include "tables/Table.h"

namespace zorvy {

struct DailyMissionTemplate : Table<DailyMissionTemplate> {
    static constexpr int kEveryDay = -1;

    COLUMN(int, id);
    COLUMN(std::string, taskname);
    COLUMN(std::string, task);  ///< with "%s" for `count`
    COLUMN(int, levellimit);
    COLUMN(int, count);
    COLUMN(int, giftid, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, openday);  ///< a weekday, 0 for Sunday, or `kEveryDay`
    COLUMN(int, activeness);
    COLUMN(std::string, pictures, picture());
};

/// The chests that a day's activeness opens.
struct ActivenessRewardTemplate : Table<ActivenessRewardTemplate> {
    COLUMN(int, id);
    COLUMN(int, activeness);
    COLUMN(int, reward, refersTo("GiftDataTemplate", "id"));  ///< 0: the chest holds the level's gold
};

/// The achievements; those of one group form a chain of ascending ids.
struct AchievementDataTemplate : Table<AchievementDataTemplate> {
    COLUMN(int, ID);
    COLUMN(int, groupid);
    COLUMN(int, rank);  ///< the group's place in the list
    COLUMN(std::string, taskname);
    COLUMN(std::string, task_des);  ///< with "%s" for the target
    COLUMN(std::string, pictures, picture());
    COLUMN(int, levellimit);
    COLUMN(int, task_front, refersTo("AchievementDataTemplate"));
    COLUMN(int, task_next, refersTo("AchievementDataTemplate"));
    COLUMN(int, selectpara);  ///< 1 or 2: the `para` that holds the target; else done on reaching `para1`
    COLUMN(int, type);        ///< in the medal group, the lowest quality that counts
    COLUMN(int, para1);
    COLUMN(int, para2);
    COLUMN(int, para3);
    COLUMN(int, gift, refersTo("AchievementGiftDataTemplate", "id"));
};

}  // namespace zorvy
