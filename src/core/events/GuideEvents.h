#pragma once

// Events about the tutorial, the feature guides and help popups.

#include <optional>
#include <vector>

namespace zorvy::event {

/// A rectangle on the screen: its centre in world coordinates, and its size.
struct GuideArea {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

struct GuideLocation {
    int type = 0;  ///< The tutorial step.
    GuideArea pos;
};

/// Tells the tutorial where its steps point.
struct Guide_Set_Location {
    std::vector<GuideLocation> locations{};
};

/// A screen is ready for these tutorial steps, should one of them be due.
struct Guide_Wanna {
    std::vector<int> keys{};
};

struct Guide_Enter {
    int key = 0;
};

struct Guide_Next {};
struct Guide_Exit {};
struct Guide_MainBeTop {};
struct GuideFun_Exit {};

struct Explain_Show {
    int topic = 0;
};

struct Guide_Step_OpenTeamView {};
struct Guide_Step_OpenTankListView {};
struct Guide_Step_OpenTankDetailView {};
struct Guide_Step_OpenTankUpgradeView {};
struct Guide_Step_OpenPartsView {};
struct Guide_Step_OpenPartsUpgradeView {};
struct Guide_Step_OpenSkillUpgradeView {};

/// Plays the talk that precedes a stage.
struct CreateDialog {
    int stageId = 0;
};

struct Guide_Fun_Update {
    std::optional<GuideArea> pos{};
};

struct Guide_Talk_OnNext {};

}  // namespace zorvy::event
