#pragma once

// Events about the expedition.

#include <functional>

namespace zorvy::event {

struct Expedition_Formation_Close {
    std::function<void()> callback{};
};

struct Expedition_EnemyView_Close {
    std::function<void()> callback{};
};

struct Expedition_BuffView_Close {};
struct Expedition_BuffView_FlyWords {};
struct Expedition_SelectedView_Close {};
struct Expedition_Formation_Refresh {};

struct Expedition_Treasure_Refresh {
    bool countsOnly = false;  ///< Otherwise one box was opened, and its reward is to be revealed.
};

struct Expedition_Treasure_RefreshCash {};
struct Expedition_Treasure_Close {};
struct Expedition_View_Refresh {};
struct Expedition_Formation_Touch_Flag {};

struct Expedition_Win_Close {
    std::function<void()> callback{};
};

struct Expedition_Win_Refresh_Clg {};

}  // namespace zorvy::event
