// The part of the vocabulary that looks into the fleet's tables: what is rare, and how far a ship can go.
#include "model/player/Lookup.h"
#include "model/player/PropertyKey.h"
#include "tables/CaptainTables.h"
#include "tables/CrewTables.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "tables/ShipTables.h"

namespace zorvy::PropertyKey {
namespace {

// The limit is included: 500 diamonds get the highlight, 499 don't.
constexpr int kManyDiamonds = 500;

// Works for any table whose rows have a `quality`. An unknown id is judged by the blank row, so no
// null check is needed.
template <class Row>
bool isOrangeOrBetter(int id) {
    return Row::findOrBlank(id).quality >= Quality::Orange;
}

/// The ace orders, and the packs of the best ships and commanders.
bool isPreciousItem(int id) {
    return isOneOf(id, {1005, 1044, 1063, 1071, 1072, 1124, 1129, 1165, 1166});
}

}  // namespace

// Relies on the table having one row per level: 80 rows mean level 80.
int TankUpMax() {
    return TankUpgradeTemplate::rowCount();
}

// Compares the id as it is; it isn't reduced to a base id first.
bool isSpecialTank(int tankId) {
    return SpecialTankTemplate::firstWhere(&SpecialTankTemplate::tankid, tankId) != nullptr;
}

bool isSpecialCaptain(int captainId) {
    const CaptainDataTemplate* captain = CaptainDataTemplate::find(captainId);
    // The list of special commanders holds default ids, so the id is mapped to its default first.
    // That makes every rank match, and an id without a row is not special.
    return captain && SpecialCaptainTemplate::firstWhere(&SpecialCaptainTemplate::captainid, captain->defaultcaptainid);
}

// Things are judged by quality, diamonds by count and items by a fixed list. Pieces are judged by
// what they build, but for ships and commanders the rule is stricter: a whole orange ship is
// highlighted, its piece only if the ship is special.
bool isShowFxDrop(const Reward& reward) {
    const int id = reward.id;
    switch (reward.type) {
        using enum RewardKind;
        case Item: return isPreciousItem(id);
        case Diamond: return reward.count >= kManyDiamonds;
        case Part: return isOrangeOrBetter<PartsTemplate>(id);
        case Tank: return isOrangeOrBetter<TankDataTemplate>(id);
        case Medal: return isOrangeOrBetter<MedalDataTemplate>(id);
        case Captain: return isOrangeOrBetter<CaptainDataTemplate>(id);
        case Crew: return isOrangeOrBetter<CrewDataTemplate>(id);
        case PartPiece: return isOrangeOrBetter<PartsTemplate>(PartspiecesTemplate::findOrBlank(id).part_id);
        case CrewPiece: return isOrangeOrBetter<CrewDataTemplate>(CrewPiecesDataTemplate::findOrBlank(id).CrewId);
        case TankPiece: return isSpecialTank(TankPieceDataTemplate::findOrBlank(id).tankId);
        case CaptainPiece: return isSpecialCaptain(CaptainPieceDataTemplate::findOrBlank(id).captainId);
        default: return false;
    }
}

}  // namespace zorvy::PropertyKey
