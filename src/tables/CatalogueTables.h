// The design tables that only the catalogue reads.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// The history of a ship kind, keyed by its kind number: the first three digits of its five-digit id.
struct TankCollectDataTemplate : Table<TankCollectDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, weapon1);
    COLUMN(std::string, weapon2);
    COLUMN(std::string, weapon3);
    COLUMN(std::vector<int>, turretArmor);  ///< in millimetres: front, side, back
    COLUMN(std::vector<int>, bodyArmor);
    COLUMN(int, speed);                ///< in knots
    COLUMN(std::vector<int>, weight);  ///< in tonnes; the first is shown
    COLUMN(int, member);
    COLUMN(int, length);  ///< in metres
    COLUMN(int, width);
    COLUMN(int, height);
};

}  // namespace zorvy
