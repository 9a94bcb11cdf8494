#pragma once

// Events about ships, parts, formations and the catalogue.

#include <optional>
#include <string>

namespace zorvy::event {

struct Team_SetBattleTank {
    int position = 0;  ///< From 0.
};

struct TankUpdate {
    enum class Type { List = 1, Changed = 2, Added = 3 };
    Type type = Type::List;  ///< A deletion counts as a new list.
};

struct TankAutoTrain {};

struct TankPieceUpdate {
    bool keepOffset = false;
};

struct TankSelected {};
struct PartsUpdate {};
struct PartsEquip {};
struct PartsSelected {};

struct TeamTankSelect {
    std::string id{};  ///< Unique id of the ship.
};

struct TeamView_OpenView {
    std::optional<int> mT{};  ///< The screen's mode.
    std::optional<int> formationID{};
    std::string playerID{};  ///< Another player whose line-up to show.
    std::optional<int> rankType{};
};

struct TeamView_CloseView {};
struct TankDetailView_CloseView {};
struct ScoutPlayerSuccess {};
struct ScoutPlayerSuccessFromFormation {};
struct IllustratedView_OpenView {};
struct SelectTankQuality {};
struct SelectShipQuality {};
struct CampareTank {};
struct CampareShip {};
struct changeBattleTank {};
struct IllustratedTankUpdate {};
struct changeBattlePart {};
struct UpdatePieceData {};
struct TankAdvanceSuccess {};
struct FormationChanged {};
struct FormationRename {};

struct IllustratedView_SetBtn {
    int st = 1;  ///< 1 ships, 2 commanders, 3 medals.
};

struct UpGradeAllChoosed {};
/// `TankInfo::getShipListData` has the new comments.
struct Ship_Commenton_Update {};
struct ShipItem_Commenton_Update {};

}  // namespace zorvy::event
