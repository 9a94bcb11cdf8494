// Turns the game's ids into the names of pictures, so that no screen needs to know how they are called.
// Pictures load by name when they are first drawn. Unless said otherwise, an unknown id gives the empty name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/Reward.h"
#include "tables/ShipKinds.h"

namespace zorvy::IconInfo {

/// Stands in for an item, a skill or a piece of gear that no table knows.
inline constexpr const char* kEmptyIcon = "icon_empty.png";

enum class Size { Small, Big };

// Items, parts, skills and medals.

std::string getItem(int id);
/// The inline icon of the few items that prices name.
std::string getItemSmallByUICommon(int id);
std::string getPartsByName(std::string_view name, Size size = Size::Big);
std::string getParts(int id, Size size = Size::Big);
std::string getSkillByID(int id);
std::string getSkillQuality(int quality = 1);
std::string getMedal(int id, Size size = Size::Small);

// Ships. Their pictures are large, so every twenty-first different one purges the pictures that nothing shows.

/// "default.png" for the empty name.
std::string getTankByName(std::string_view name);
/// The side view of a ship; "default.png" for an unknown one.
std::string getTankImage(int id);
/// The same, without counting it among the ships asked for lately.
std::string tankImageOf(int id);
/// The small picture of a ship piece; "default.png" for an unknown one.
std::string getTankImageS(int pieceId);
std::string getTankByModuleID(int modelId = 52800);
std::string getBattleModuleById(int modelId);
/// The square icon of a player's ship, or else of a computer-controlled one.
std::string getTankIcon(int id);
std::string getTankIconNPC(int id);
/// The side view of a player's ship, or else of a computer-controlled one.
std::string getBigTankIcon(int id);
std::string getBigTankIconNPC(int id);
std::string getTankSmallByModuleID(int modelId);
std::string getTankTypeImage(ShipType type);
std::string getTankAtkTypeImage(AttackType atkType);
/// The badge of a supreme (1) or legendary (2) ship.
std::string getShipLevelImg(int level, bool inBattle = false);

struct TankUrls {
    std::string uFlag;
    std::string uTank;
    std::string uQ;  ///< the quality's background
    std::string uType;
};
TankUrls getTankUrlsByKID(int id);

// Flags.

/// "-" for an unknown nation.
std::string getTankFlagSmall(Nation nation);
std::string getCaptainFlagImage(Nation nation);
std::string getTankFlagImage(Nation nation);
/// The flag of the ship's detail page.
std::string getTankBigFlagImage(Nation nation);

// Backgrounds and frames by quality.

enum class QualityBg { ShopPlate, Detail, Ship, Small, Defence, Item, ItemSmall, ItemFrame, Big };
std::string getTankQualityBgImage(int quality, QualityBg mode = QualityBg::Ship);
std::string getPartsQulityBgImage(int quality = 1);
std::string getItemQulityBgImage(int quality = 1);
std::string getItemPieceMaskImage(int id = 1);
std::string getQualityTitleBgImage(int quality);
std::string getCaptainBgImage(int quality);
std::string getSailorFramImage(int quality);
std::string getShopBgImage(int id);
std::string getJump(int id);

// Commanders and crews.

/// An unknown commander gets a stock portrait.
std::string getCaptainImage(int id);
std::string getCrewImage(int id);
std::string getCrewPieceImage(int pieceId);
/// The badge of the post of a crew member with this `upgradeType`.
std::string getCrewFlagImage(int upgradeType);
/// The lettered name of a limited-time commander.
std::string getLimitCaptainTitleName(int id);

// Rewards and costs.

std::string getDropTypeBigIcon(RewardKind kind, int id = 0);
std::string getDropTypeSmallIcon(RewardKind kind);
std::string getShopCostBigIcon(CostType costType);
std::string getShopCostIcon(CostType costType);
/// By the currency code of ship training: 0 ammunition, 1 gold, 2 diamonds, 3 technology points, 4 oil.
std::string getTankTrainCostIcon(int costType);
std::string getSpyCardIcon(int grade);
/// By the currency code of guild red packets.
std::string getGuildRedPacketIcon(int costType);

/// What the upgrade screens of ships, gear, the workshop and crews charge or give back.
enum class CostKey {
    tank,
    gold,
    tankNor,
    tankAdv,
    tankBook,
    partTech,
    tankTrain,
    pMedal,
    medalExp,
    remouldPoint,
    partJingmi,
    partYiqi,
    workshopBook,
    workshopMachine,
    chejiantuzhi,
    jinggongzhoucheng,
    crewPoint,
    crewBadge,
    crewSpecailBook,
};
std::string getIconByKey(CostKey key, Size size = Size::Small);

// Camps.

std::string getCampSmallIcon(int camp);
std::string getCampBigIcon(int camp);
std::string getCampBg(int camp);
/// The small background of the arena.
std::string getLTCampBg(int camp);
/// The background of a player's information.
std::string getCampBigBg(int camp);

struct CampImages {
    std::string title;
    std::string emblem;
};
/// For the choice of a camp.
CampImages getCampImage(int camp);

// Players. A head code is camp * 10 + portrait, where camp 4 holds the computer's commanders, or camp * 100 + tag for a
// role that was created name first. Without one, the player's own is meant. A code out of range gives a valid portrait
// all the same.

/// A head of one camp's art. Even ones are men, and odd ones women.
struct Portrait {
    int camp = 1;
    int index = 1;
};
/// The tags 1 to 6 are the men of all camps, and 7 to 12 the women.
Portrait portraitOfTag(int tag);
Portrait portraitOf(int head);

std::string getHeadImage(std::optional<int> head = {});
/// The same without any check.
std::string getHeadIconImage(int camp, int head);
std::string getChooseHeadImage(int camp, int index);
std::string getRolePortrait(std::optional<int> head = {});
std::string getGlobalRolePortrait(std::optional<int> head = {});
/// By the frame that a player wears, a row of the head-frame table; any other id gets the plain one, 0.
std::string getHeadFrameById(int id);
/// The camp's background of a head.
std::string getHeadFrameByCamp(int camp);
std::string getHeadFrameByCampAndId(int camp, int id);

struct MilitaryImages {
    std::string icon;
    std::string title;
};
MilitaryImages getMilitaryEx(int rank);
std::string getMilitary(int rank);

// Other features.

std::string getGuildMedal(int badge);
std::string getGuildBossByImg(int id);
/// The backdrop of a guild boss; the first one for the empty name.
std::string getBossModuleByName(std::string_view name);
std::string getEnergywarShipImg(int id);
std::string getEnergywarDanImg(int id);
/// A digit of a limited activity's counter.
std::string getNumberImage(int digit);

struct SkillTitleImages {
    std::string first;
    std::string second;
};
/// The two frames of a skill's title in battle.
SkillTitleImages getSkillName(std::string_view name);
/// The edition's logo; empty without a channel.
std::string getLogoIcon(std::optional<int> channel);

/// A ship of quality 1 to 5 in words: "紫色战舰".
std::string getTaskQualityName(int quality);

struct Placement {
    float x;
    float y;
    float scale;
};
/// Where the picture of a ship of each type stands on a card.
std::optional<Placement> getShowInfo(ShipType kind);

}  // namespace zorvy::IconInfo
