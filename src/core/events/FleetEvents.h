#pragma once

// Events about ships, parts, formations and the catalogue.

#include <optional>
#include <string>

namespace zorvy::event {

struct Team_SetBattleTank {
    int position = 1;  ///< From 1.
};

struct TankUpdate {
    int type = 0;  ///< The kind of ship list that arrived.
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
struct Ship_Commenton_Update {};
struct ShipItem_Commenton_Update {};

}  // namespace zorvy::event
