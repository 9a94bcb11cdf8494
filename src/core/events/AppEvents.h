#pragma once

// Events about the clock, the connection and the life of the app.

#include <cstdint>
#include <string>

namespace pb {
class DseFuncSwitch;
}  // namespace pb

namespace zorvy::event {

struct Socket_Send_Error {};

struct TimeUpdate {
    std::int64_t time = 0;  ///< Server time.
};

struct FuncTest {
    std::string k{};
};

struct Another_Day {};
struct Another_Day_Real {};
struct APP_EnterBackground {};
struct Update_Progress {};

struct FunctionSwitch {
    const pb::DseFuncSwitch* switches = nullptr;
};

struct Another_Day_ClearActivityClick {};

/// The app is back from a short stay in the background.
struct enterGameFromeBackGround {};

}  // namespace zorvy::event
