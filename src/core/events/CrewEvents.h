#pragma once

// Events about crews.

#include <string>

namespace zorvy::event {

struct ShowCrewDetail {
    int index = 0;
    int where = 0;
};

struct CrewTankViewClose {};
struct CrewInfoUpdate {};
struct CrewPieceInfoUpdate {};

struct CrewInfoSynchronization {
    int where = 0;
};

struct ShowCrewRankAndLevelUp {
    int index = 0;
    int where = 0;
    int upType = 0;
};

struct CrewFireSelectEvent {};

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
