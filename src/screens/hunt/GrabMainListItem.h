#pragma once

#include "model/arena/GrabTreasureData.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A part or medal in the treasure hunt's list. A red dot tells that it can be composed.
class GrabMainListItem : public ViewBaseLogic {
public:
    GrabMainListItem();

    void UpdateInfo(const GrabTreasureData::Entry& entry, int index = 0);
};

}  // namespace zorvy
