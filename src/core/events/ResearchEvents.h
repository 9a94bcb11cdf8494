#pragma once

// Events about science, talents and the workshop.

#include <vector>

namespace zorvy::event {

struct Notice_TechView {
    enum class Name { talent };
    Name name = Name::talent;
    bool visible = false;
};

struct Tech_Books_Update {};

struct TechLevelUpdate {
    std::vector<int> levels{};
};

struct TalentLevelUp {};
struct WorkShop_Switch {};
struct WorkShop_UpdateMainView {};
struct WorkShop_SelectSub {};

struct WorkShop_Update_TankList {
    int id = 0;  ///< The sub-workshop that got a ship.
};

struct WorkShop_Update_RailItem {};
struct WorkShop_AchievementUpdate {};
struct TechCenter_UpdateView {};
struct Refresh_Tech_ResValue {};

}  // namespace zorvy::event
