#pragma once

// Events about the treasure hunt.

#include <string>

namespace pb {
class DseComposeMedal;
class DseComposeParts;
}  // namespace pb

namespace zorvy::event {

struct Grab_ChangeSelectParts_View {
    int id = 0;
};

struct Grab_UpdatePartsPiece {};

struct Grab_ComposePiece {
    const pb::DseComposeParts* parts = nullptr;  ///< One of the two replies is set.
    const pb::DseComposeMedal* medal = nullptr;
};

struct Grab_RobberyPiece {
    std::string uid{};  ///< The opponent.
    int sweep = 0;      ///< As in DceBattleStart.
};

struct Grab_RobberyPiece_Again {};
struct Grab_UpdateRobList {};
struct Grab_PlunderResult_CloseView {};
struct Grab_ClosePlunderView {};

struct BatteRobberySweep {
    int count = 0;
};

struct PartOneKeyGet {
    int type = 0;
    int partID = 0;
    bool isauto = false;
    bool isusefriend = false;
};

struct PartOneCost {};

}  // namespace zorvy::event
