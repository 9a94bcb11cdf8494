// The design table of the escort mode's convoys.
#pragma once

#include <string>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

struct WeaponryTemplate : Table<WeaponryTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, quality);
    COLUMN(std::string, shipsmoudle);  ///< a ship model id
    COLUMN(int, basenum1);
    COLUMN(RewardKind, moneytype2);  ///< a second reward
    COLUMN(int, moneynum2);
    COLUMN(int, time);
    COLUMN(int, pro);  ///< chance in 1/10000
    COLUMN(std::string, movtrain);
};

}  // namespace zorvy
