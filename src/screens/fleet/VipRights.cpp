/*
 * Tests one flag of the player's VIP row, chosen by a member pointer, and explains a refusal with
 * a tip.
 */
#include "screens/fleet/VipRights.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "model/player/PlayerData.h"

namespace zorvy {

bool checkVipRight(bool VipTemplate::*right) {
    if (PlayerData::get().vipRow().*right) return true;
    // Null when no VIP level grants the right; the tip then names no level.
    const VipTemplate* lowest = VipTemplate::firstWhere(right, true);
    showTips(lowest ? getLang("VIP%d开启此功能", lowest->level) : getLang("功能暂未开放"));
    return false;
}

}  // namespace zorvy
