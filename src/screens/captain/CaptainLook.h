// How the commander screens show a commander: his name line, his head, his bonuses and the ship he commands.
#pragma once

#include <string>

#include "core/TextPiece.h"
#include "model/gear/CaptainRules.h"
#include "ui/screen/ViewBaseLogic.h"

namespace pb {
class TankData;
class CaptainData;
}  // namespace pb

namespace zorvy::CaptainLook {

inline constexpr Color kActive{24, 255, 0};
inline constexpr Color kInactive{213, 213, 213};
inline constexpr float kNameSize = 22;

Color colorOf(const std::optional<std::string>& hex, Color fallback = palette::white);
/// The name in the colour of the quality and "[rank]" in the colour of the rank.
TextPieces nameLine(const std::string& name, int quality, int rank, const std::string& rankName);
/// The same for the commander that the model knows by this template id.
TextPieces nameLine(int captainid);
/// The portrait of a `captainhead` of shipmaster/kit, in the frames of the quality.
void showHead(Node& head, int captainid);

/// The state of an activation bonus: active, matched but short of the level, or not matched.
enum class BonusState { Active, TooLow, NotMatched };
struct BonusStates {
    BonusState nation = BonusState::NotMatched;
    BonusState speciality = BonusState::NotMatched;

    int activeCount() const;
};
BonusStates bonusStates(const CaptainConditions& conditions);
/// Fills the two `bonusline`s of shipmaster/kit.
void showBonuses(Node& root, int captainid, const BonusStates& states);

/// A ship's name in its quality's colour, with its refit level.
void showShipName(Label& label, int tankid);

}  // namespace zorvy::CaptainLook
