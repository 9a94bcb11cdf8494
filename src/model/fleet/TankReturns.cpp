/*
 * Turns the returns of a dismantling or sale into floating words, parts or ships first, then gold,
 * skill books and training ammunition. Amounts of 0 or less give no message.
 */
#include "model/fleet/TankReturns.h"

#include "core/Lang.h"
#include "core/Prompts.h"

namespace zorvy {
namespace {

// Shows at most one message. Both kinds of parts share one, and ships are mentioned only when
// there are no parts: 5 normal parts and 2 ships announce just the parts.
void showPartsOrShips(const TankReturns& returns) {
    const std::string normal = getLang("DropType_13");
    const std::string advanced = getLang("DropType_14");
    if (returns.tankNor > 0 && returns.tankAdv > 0) {
        flyWord(getLang("获得:%d%s  %d%s", returns.tankNor, normal, returns.tankAdv, advanced));
    } else if (returns.tankNor > 0) {
        flyWord(getLang("获得:%d%s", returns.tankNor, normal));
    } else if (returns.tankAdv > 0) {
        flyWord(getLang("获得:%d%s", returns.tankAdv, advanced));
    } else if (returns.tank > 0) {
        flyWord(getLang("获得:%d辆坦克", returns.tank));
    }
}

}  // namespace

void showTankReturns(const TankReturns& returns) {
    showPartsOrShips(returns);
    if (returns.gold > 0) flyWord(getLang("获得:%d金币", returns.gold));
    if (returns.tankBook > 0) flyWord(getLang("获得:%d技能手册", returns.tankBook));
    if (returns.tankTrain > 0) flyWord(getLang("获得:%d训练弹药", returns.tankTrain));
}

}  // namespace zorvy
