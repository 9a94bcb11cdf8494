#pragma once

#include <string>

#include "net/Model.h"

namespace zorvy {

/// The red dot of the main menu's team entry: lit when some ship of the battle line can be upgraded or remoulded.
class ShipRedNoticeManager : public Model<ShipRedNoticeManager> {
public:
    void init();

    static bool getShipIsRedNotice(const std::string& sid);
    static bool hasRedShip();
    static void checkMainViewRedNotice();
};

}  // namespace zorvy
