/*
 * Tells how many explorations a request of each kind makes, and checks those for diamonds against
 * the medal limit and the player's VIP row before they are asked for.
 */
#include "model/gear/MedalManager.h"

#include "core/Lang.h"
#include "core/Utils.h"
#include "model/gear/MedalData.h"
#include "model/player/PlayerData.h"
#include "tables/VipTables.h"

namespace zorvy::MedalManager {

int explorationCount(MedalExploration kind) {
    switch (kind) {
        case MedalExploration::GoldTen:
        case MedalExploration::DiamondTen: return 10;
        case MedalExploration::GoldFifty:
        case MedalExploration::DiamondFifty: return 50;
        case MedalExploration::GoldFiveHundred: return 500;
        default: return 1;
    }
}

Verdict CanExplor(MedalExploration kind) {
    // A default Verdict means no error, so any kind outside the diamond list passes here, even
    // when the medals are full.
    if (!indexOf(EXPLORE_INDEX_DIAMOND, kind)) return {};
    if (MedalData::get().isMedalFull()) return {true, getLang("勋章数量已达上限")};
    if (kind == MedalExploration::DiamondFifty && PlayerData::get().vipRow().fiftySeniorExplore <= 0) {
        return {true, getLang("vip等级不足")};
    }
    return {};
}

}  // namespace zorvy::MedalManager
