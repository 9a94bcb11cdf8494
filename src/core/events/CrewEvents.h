#pragma once

// Events about crews.

#include <string>

namespace zorvy::event {

struct ShowCrewDetail {
    int index = 0;  ///< from 1, in the list of the owner
    int where = 0;
    std::string sid{};  ///< the crew, where the owner looks it up itself
};

struct CrewTankViewClose {};
struct CrewInfoUpdate {};
struct CrewPieceInfoUpdate {};

/// The owner of a crew list has changed it in place: the screens opened from it find their crew again.
struct CrewInfoSynchronization {
    int where = 0;
};

struct ShowCrewRankAndLevelUp {
    int index = 0;
    int where = 0;
    int upType = 0;
};

/// A crew of the dismiss list was ticked or unticked.
struct CrewFireSelectEvent {
    int index = 0;  ///< from 1
    bool selected = false;
};

struct ShowCrewChangView {
    int type = 0;
    std::string exceptId{};
};

struct EquipCrewToTank {
    std::string id{};
};

struct UnEquipCrewFromTank {
    std::string id{};
};

struct CrewDetailViewClose {};

struct CrewSpecialAttReChoice {
    int index = 0;
};

struct CrewSpecialBornMotion {};
struct CrewTypeClear {};

struct GroupCrewClick {
    int index = 0;
    int where = 0;
};

}  // namespace zorvy::event
