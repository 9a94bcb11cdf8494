// How a part is drawn and described on the parts' screens.
#pragma once

#include <string>
#include <vector>

#include "model/gear/PartsAttribute.h"

namespace zorvy {

class Label;
class ViewBaseLogic;

/// In the colour of its quality, with its remould level.
void showPartName(Label& label, const pb::PartsData& part);
/// The ship that carries it, or else the ships that it fits.
std::string placeText(const pb::PartsData& part);
/// Fills the layout "parts/PartCell", except for its button.
void showPartCell(ViewBaseLogic& cell, const std::string& sid);
std::vector<std::string> sidsOf(const PartList& parts);

}  // namespace zorvy
