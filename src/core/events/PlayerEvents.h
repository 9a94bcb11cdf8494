#pragma once

// Events about the player record, awards and tasks.

#include <functional>
#include <string>

namespace zorvy::event {

struct CheckLevelUp {
    std::function<void()> callback{};  ///< Runs once any level-up popup has closed.
};

struct UserDataUpdate {};
struct UserLevelUp {
    int previousLevel = 0;
    int level = 0;
};

/// Once a run, as soon as the role has a name of its own: the list of recent roles keeps it.
struct RoleNamed {
    std::string name{};
    std::string icon{};
};
struct MilitaryRank_Update {};
struct Award_Update {};
struct Awards_Update {};
struct AwardCenter_UpdateMainView {};

struct AwardCenter_ShowDetailView {
    bool all = false;
};

struct TaskViewData {
    enum class Kind { DailyMissionData };
    Kind kind = Kind::DailyMissionData;
};

struct MilitaryViewData {
    enum class Kind { MilitaryRankData };
    Kind kind = Kind::MilitaryRankData;
};

struct EventRename {};
struct updateAchieveData {};
struct Event_ChangeHead {};
struct SetTaskItemDisabled {};

}  // namespace zorvy::event
