/*
 * Maps a configured number to a menu target through one fixed table, searched from the top.
 * Nothing is opened here; the caller gets the target and acts on it.
 */
#include "components/items/HelperJumps.h"

namespace zorvy {
namespace {

using enum MenuJump;

// Several numbers may share a target, as 5, 6 and 7 do with Tank, but each number stands once: the
// search stops at its first row, and a second would never be reached. Gaps and order do not
// matter.
constexpr std::pair<int, MenuJump> kTargets[] = {
    {1, CampaignNor},
    {2, CampaignNorList},
    {3, CampaignAdv},
    {4, AddRecource},
    {5, Tank},
    {6, Tank},
    {7, Tank},
    {8, Part},
    {9, Medal},
    {10, Vip},
    {11, Military},
    {12, Fight2},
    {13, FriendRob},
    {14, FriendRob},
    {15, TechLevel},
    {16, Contend3},
    {17, Illustrate},
    {18, MedalIllustrate},
    {19, GoldSupply},
    {20, GoldSupply},
    {21, OilSupply},
    {22, Contend1},
    {23, Contend2},
    {24, Tournamnt},
    {25, Tournamnt},
    {26, MineData},
    {27, MineData},
    {28, Campwar},
    {29, Campwar},
    {30, WorldBoss},
    {31, WorldBoss},
    {32, GlobalCampwar},
    {33, GlobalCampwar},
    {34, Talent},
    {35, TankTeam},
    {36, CaptainIllustrate},
    {37, GuildCost},
    {38, GuildWar},
    {39, GlobalArena},
    {101, ShopSPY},
    {102, ShopNor},
    {103, MedalFight},
    {104, Solider},
    {105, Contend4},
    {106, Campwar},
    {107, Tournamnt},
    {108, GetOil},
    {109, PartBreak},
    {110, Fight11},
    {111, MedalSale},
    {112, Fight12},
    {113, GuildShop},
    {114, changeShop3},
    {115, TankTeam},
    {116, TankMedal},
    {117, TankTrain1},
    {118, TankUpgrade1},
    {119, TankRemould1},
    {120, TankSkill1},
    {121, MineData},
    {122, Talent},
    {123, WorldBoss},
    {124, GlobalCampwar},
    {125, CaptainIllustrate},
    {126, CaptainShop},
    {127, Captain},
    {128, GlobalAreneShop},
    {129, ChargeView},
};

}  // namespace

MenuJump getSwitchType(int uiType) {
    for (const auto& [id, target] : kTargets) {
        if (id == uiType) return target;
    }
    // Numbers between the two blocks, such as 40 or 100, end here, as do 0 and negative ones.
    return None;
}

}  // namespace zorvy
