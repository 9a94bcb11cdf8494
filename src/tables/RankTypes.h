// The kinds of ranking, as `type` of DceRankList and DseRankList.
#pragma once

namespace zorvy {

struct RANKLIST_TYPE {
    enum : int {
        STAGE_STARS = 1,
        ELITE_STARS = 2,
        ARENA_POINTS = 4,  ///< only the player's own entry, which comes with the arena record
        POWER = 5,
        CAMPWAR = 6,
        ARENA = 7,
        MINE = 8,
        SLOTMACHINE = 9,
        WOLVESDEN = 10,
        LIMIT_TANK = 11,
        ARMOR_ARSENAL = 12,
        LIMIT_CAPTAIN = 13,
        GLOBAL_CAMPWAR = 14,
        DISCOUNT_SHOP = 15,
        GUILD_BATTLE_Preson = 16,
        GUILD_Boss = 17,
        Global_Arena = 18,
        TRUMPCAPTAIN = 19,
        ParadeTank = 20,
    };
};

}  // namespace zorvy
