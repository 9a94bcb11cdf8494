// What the campaign's screens have in common. The nodes that they name are in res/layouts/campaign/parts.xml.
#pragma once

#include "tables/StageIds.h"

namespace pb {
class DseBattleStartBySweep;
}

namespace zorvy {

class Node;
class ViewBaseLogic;

/// The top bar of a screen of stages, whose buttons lead back to the map and home.
void showStageTopBar(ViewBaseLogic& page);
/// Shows the `<doublebanner>` while an activity doubles something.
void showDoubleBanner(ViewBaseLogic& page);
/// Fills a `<stars>`.
void showStars(Node& row, StageKind kind, int stars);
/// Opens the result of the reply's runs of that kind, if it has any.
void showSweepResult(const pb::DseBattleStartBySweep& reply, StageKind kind);

}  // namespace zorvy
