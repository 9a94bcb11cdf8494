#pragma once

// Events about the welfare centre.

#include <functional>
#include <optional>

namespace pb {
class DseActivity;
}  // namespace pb

namespace zorvy::event {

struct Activity_OpenView {
    std::optional<int> id{};
};

struct Activity_CloseView {
    std::function<void()> callback{};  ///< Runs once the centre has closed.
};

struct Activity_OpenPanel {
    int id = 0;
};

struct Activity_ClosePanel {};

/// Asks the model to claim a reward.
struct Activity_GetActivity {
    int id = 0;
    std::optional<int> type{};
};

struct Activity_Update {
    int id = 0;
    const pb::DseActivity* reply = nullptr;
};

struct Activity_UpdateDetailData {};

struct Activity_UpdateByID {
    int id = 0;
};

struct ACTIVE_FX_GetOil {};
struct ACTIVE_FX_EndOil {};
struct Recharge_Update {};
struct Activity_LoginReward_Close {};
struct Activity_GiveVip_Update {};
struct EventOil {};
struct EventEndOil {};
struct Fight_Award_Update {};
struct Fight_Panel_Update {};

}  // namespace zorvy::event
