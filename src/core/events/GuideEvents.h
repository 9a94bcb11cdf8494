#pragma once

// Events about the tutorial, the feature guides and help popups.

#include <vector>

#include "base/Object.h"

namespace zorvy {
class Node;
}

namespace zorvy::event {

/// The control that the tutorial points at. The pointer follows it wherever it moves.
using GuideTarget = Weak<const Node>;

struct GuideLocation {
    int type = 0;  ///< The tutorial step.
    GuideTarget pos;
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
    GuideTarget pos{};
};

struct Guide_Talk_OnNext {};

}  // namespace zorvy::event
