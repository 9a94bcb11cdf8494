// The fleet's conveniences that only some VIP levels have.
#pragma once

#include "tables/VipTables.h"

namespace zorvy {

/// Whether the player has that right. If not, says from which VIP level on it is open.
bool checkVipRight(bool VipTemplate::*right);

}  // namespace zorvy
