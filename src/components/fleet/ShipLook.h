// How a ship is drawn on the fleet's screens. Each function fills one template of the layout "fleet/kit".
#pragma once

#include <optional>

#include "model/fleet/TankAttribute.h"

namespace zorvy {

class Node;
struct TankDataTemplate;

/// The name, the type's badge and the stars of the remould level, below `parent`.
void showShipName(Node& parent, const TankDataTemplate& row);
/// `<shipcard>`. Without a level it shows the kind alone.
void showShipCard(Node& card, const TankDataTemplate& row, std::optional<int> level);
/// `<shipstage>`.
void showShipStage(Node& stage, const TankDataTemplate& row, int level);
/// The `<figure>`s "hp", "attack", "fireDef" and "explosionDef", and with them what one step adds to each.
void showMainFigures(Node& parent, const pb::TankData& ship, std::optional<PreviewMode> step = {});
void showFigure(Node& parent, std::string_view figure, int value, const std::string& gain = {});
/// `<skillicon>`. A ship without that skill gets an empty socket.
void showSkillIcon(Node& icon, const pb::TankData& ship, SkillSlot slot);
bool hasSkill(const pb::TankData& ship, SkillSlot slot);

}  // namespace zorvy
