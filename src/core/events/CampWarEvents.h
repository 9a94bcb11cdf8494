#pragma once

// Events about the camp war, local and cross-server.

#include <optional>

namespace zorvy::event {

struct Camp_War_Enter {};
struct Camp_War_Exit {};
struct Camp_War_Exit_War_To_InterFace {};

struct Camp_War_Interface_Enter {
    std::optional<int> tab{};
};

struct Camp_War_Interface_Exit {
    bool backHome = false;
};

struct Camp_War_Enter_G {};
struct Camp_War_Interface_Enter_G {};
struct Camp_War_Location {};

struct Camp_War_CD {
    int seconds = 0;
};

struct Camp_War_Battle_Start {};
struct Camp_War_Battle_End {};
struct Camp_War_Detect_End {};
struct CampWarBroadCast {};

}  // namespace zorvy::event
