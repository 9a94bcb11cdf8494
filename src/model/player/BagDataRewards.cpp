// What each kind of reward is called and looks like.
#include <algorithm>

#include "base/Log.h"
#include "core/Lang.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/Lookup.h"
#include "model/player/PropertyKey.h"
#include "tables/CaptainTables.h"
#include "tables/CrewTables.h"
#include "tables/ItemTables.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "tables/RewardTables.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

using enum RewardKind;

/// A kind of reward that is a plain amount.
struct Currency {
    // The key by which getDropInfo searches the table. The first match wins, so a second row for
    // the same kind would have no effect.
    RewardKind kind;
    const char* icon;
    const char* nameKey;  ///< null for the kind's own name
    const char* descKey;
    // Goes through describe, which sets Quality::White as the lower bound.
    int quality;
};

// This table is searched before describeObject is tried, so a kind listed here is treated as a
// plain amount and its id is not looked up in a catalogue.
constexpr Currency kCurrencies[] = {
    {Gold, "item_gold.png", "金币", "金币作用", 5},
    {Diamond, "item_diamond1.png", "钻石", "钻石作用", 5},
    {Technology, "item_Technology_point.png", "科技点", "科技点作用", 5},
    {Oil, "item_1043.png", "原油", "原油作用", 5},
    {Reputation, "icon_shengwang_big.png", nullptr, "阵营战声望作用", 4},
    {ChallengeToken, "item_Havoc.png", nullptr, "挑战令作用", 4},
    {GenericParts, "item_Low_Universal_Parts.png", nullptr, "普通万能零件作用", 4},
    {AdvGenericParts, "item_High_Universal_Parts.png", nullptr, "高级万能零件作用", 5},
    {Honour, "item_honour.png", nullptr, "荣誉作用", 4},
    {Courage, "item_courage.png", nullptr, "勇气作用", 4},
    {Exploit, "item_Exploit.png", "功勋点", "功勋点作用", 4},
    {MiningOrder, "item_Mining_Order.png", "开采令", "开采令作用", 4},
    {Drawing, "item_Rescue_Drawing.png", nullptr, "工程图纸作用", 5},
    {GuildContribution, "item_contribution.png", "军团贡献", "军团贡献作用", 5},
    {Prestige, "item_Prestige.png", "威望", "威望作用", 4},
    {NuclearFuel, "item_heranliao.png", "核燃料", "核燃料作用", 4},
    {Readiness, "item_Combat_Readiness_Materials.png", "战备物资", "多余物品回收所得，可在回收兑换商店中购买物品", 4},
    {ExpeditionMoney, "item_Expedition_Currency.png", nullptr, "征服币作用", 4},
    {SergeantPoint, "item_Sergeant_Point.png", nullptr, "可用于乘员升级。", 3},
    {VeteranBadge, "item_Veteran_Badge.png", nullptr, "可用于乘员晋升。", 4},
    {VipPoint, "item_vipintegral.png", "Vip积分", "Vip积分作用", 5},
    {GuildWarMerit, "item_PVPmoney.png", "战功", "军团战功作用", 1},
};

// The common last step of the functions below. An empty name or text leaves what info already
// holds. The piece mark follows info.type and not the row in use, so a ship's data shown for a
// TankPiece is still marked as a piece.
void describe(DropInfo& info, std::string icon, const std::string& name, const std::string& desc, int quality) {
    info.icon = std::move(icon);
    if (!name.empty()) info.name = name;
    if (!desc.empty()) info.desc = desc;
    info.quality = std::max(quality, Quality::White);
    info.isPiece = isOneOf(info.type, {PartPiece, TankPiece, MedalPiece, CaptainPiece});
}

// A row without a name key takes the name that PropertyKey has for the kind.
void describeCurrency(DropInfo& info, const Currency& currency) {
    const std::string name = currency.nameKey ? getLang(currency.nameKey) : PropertyKey::getDropTypeStr(info.type);
    describe(info, currency.icon, name, getLang(currency.descKey), currency.quality);
    // Reputation, Prestige and NuclearFuel get no small icon here, and GuildContribution reuses
    // its large one. This has to follow describe, which fills info.icon.
    if (!isOneOf(info.type, {Reputation, Prestige, NuclearFuel})) {
        info.iconSmall = info.type == GuildContribution ? info.icon : IconInfo::getDropTypeSmallIcon(info.type);
    }
    // These three kinds drop whatever id the reward came with.
    if (isOneOf(info.type, {GuildContribution, Prestige, NuclearFuel})) info.id = 0;
}

// Each of these returns false when a row is missing.

bool describeItem(DropInfo& info) {
    const ItemTemplate* item = ItemTemplate::find(info.id);
    if (item) describe(info, item->icon, item->name, item->desc, item->quality);
    // The pointer converts to bool: a missing row gives false and leaves info as it was.
    return item;
}

// The part id is passed apart from info.id, because a PartPiece carries the id of the piece but is
// shown as the part that it belongs to.
bool describePart(DropInfo& info, int partId) {
    const PartsTemplate* part = PartsTemplate::find(partId);
    if (part) describe(info, IconInfo::getParts(partId, IconInfo::Size::Small), part->name, part->desc, part->quality);
    return part;
}

bool describeTank(DropInfo& info) {
    const TankDataTemplate* ship = TankDataTemplate::find(info.id);
    if (!ship) return false;
    // The text is put together from the name of the ship's quality, not read from the ship's row.
    const std::string desc = getLang("%s品质坦克", PropertyKey::getQualityName(ship->quality));
    describe(info, IconInfo::getTankIcon(ship->id), ship->name, desc, ship->quality);
    return true;
}

// Goes from the piece to its ship. Icon and name are the ship's, while text and quality are the
// piece's own. An unknown piece gives a blank row, and the ship lookup then decides the result.
bool describeTankPiece(DropInfo& info) {
    const TankPieceDataTemplate& piece = TankPieceDataTemplate::findOrBlank(info.id);
    const TankDataTemplate* ship = TankDataTemplate::find(piece.tankId);
    if (ship) describe(info, IconInfo::getTankIcon(ship->id), ship->name, piece.desc, piece.quality);
    return ship;
}

bool describeMedal(DropInfo& info) {
    const MedalDataTemplate* medal = MedalDataTemplate::find(info.id);
    if (medal) describe(info, IconInfo::getMedal(medal->id), medal->name, medal->desc, medal->quality);
    return medal;
}

// Like the ship piece, but the quality is the medal's, and only the text comes from the piece.
bool describeMedalPiece(DropInfo& info) {
    const MedalpiecesTemplate& piece = MedalpiecesTemplate::findOrBlank(info.id);
    const MedalDataTemplate* medal = MedalDataTemplate::find(piece.medal_id);
    if (!medal) return false;
    describe(info, IconInfo::getMedal(medal->id), medal->name, piece.desc, medal->quality);
    // Set after describe, which doesn't touch the small icon; a whole medal goes without this
    // step.
    info.iconSmall = IconInfo::getDropTypeSmallIcon(MedalPiece);
    return true;
}

bool describeCaptain(DropInfo& info) {
    const CaptainDataTemplate* captain = CaptainDataTemplate::find(info.id);
    if (!captain) return false;
    const std::string desc = getLang("%s品质将领", PropertyKey::getQualityName(captain->quality));
    describe(info, captain->picture, captain->name, desc, captain->quality);
    return true;
}

// Needs no captain row: name, text and quality stand in the piece's own row, and captainId serves
// only to find the image.
bool describeCaptainPiece(DropInfo& info) {
    const CaptainPieceDataTemplate* piece = CaptainPieceDataTemplate::find(info.id);
    if (piece) describe(info, IconInfo::getCaptainImage(piece->captainId), piece->name, piece->desc, piece->quality);
    return piece;
}

bool describeCrew(DropInfo& info, int crewId) {
    const CrewDataTemplate* crew = CrewDataTemplate::find(crewId);
    if (!crew) return false;
    describe(info, crew->icon, crew->name, crew->desc, crew->quality);
    info.imgType = IconInfo::getCrewFlagImage(crew->upgradeType);
    // The style image is optional: without a style row the field stays as it was, and the crew
    // still counts as described.
    if (const CrewStyleTemplate* style = CrewStyleTemplate::find(crew->style)) info.imgStyle = style->Icon + ".png";
    return true;
}

bool describeCrewPiece(DropInfo& info) {
    const CrewPiecesDataTemplate& piece = CrewPiecesDataTemplate::findOrBlank(info.id);
    if (!describeCrew(info, piece.CrewId)) return false;
    // Has to come after describeCrew, which writes the crew's quality into the same field.
    info.quality = piece.quality;
    return true;
}

/// False when the reward names a row that should exist and does not.
bool describeObject(DropInfo& info) {
    switch (info.type) {
        case Item: return describeItem(info);
        case Part: return describePart(info, info.id);
        case Tank: return describeTank(info);
        case Medal: return describeMedal(info);
        case MedalPiece: return describeMedalPiece(info);
        case Captain: return describeCaptain(info);
        case CaptainPiece: return describeCaptainPiece(info);
        case Crew: return describeCrew(info, info.id);
        case CrewPiece: return describeCrewPiece(info);
        // The result is dropped for part and ship pieces, so getDropInfo logs no error when their
        // row is missing. The other catalogue kinds pass theirs on.
        case PartPiece: describePart(info, PartspiecesTemplate::findOrBlank(info.id).part_id); return true;
        case TankPiece: describeTankPiece(info); return true;
        // A kind found neither here nor in the currency table is returned as a bare DropInfo, also
        // without a log entry.
        default: return true;
    }
}

// The two spaces follow each entry, the last one included. An empty list gives an empty string.
std::string listInOneLine(const std::vector<Reward>& rewards) {
    std::string line;
    for (const Reward& reward : rewards)
        line += fmt::format("{}×{}  ", BagData::getDropInfo(reward).name, reward.count);
    return line;
}

}  // namespace

// Info starts out from the reward itself, so the caller gets its type, id and count back even when
// no row is found and the error is logged.
DropInfo BagData::getDropInfo(const Reward& reward) {
    DropInfo info{reward};
    const Currency* currency = std::ranges::find(kCurrencies, reward.type, &Currency::kind);
    if (currency != std::end(kCurrencies)) {
        describeCurrency(info, *currency);
    } else if (!describeObject(info)) {
        logError("getDropInfo: no row for type {} id {} count {}", static_cast<int>(reward.type), reward.id,
                 reward.count);
    }
    return info;
}

// Bag stacks are items, so this goes straight to describeItem. Where getDropInfo would return a
// bare entry for an unknown id, this returns nothing.
std::optional<DropInfo> BagData::getPropInfo(const Prop& prop) {
    DropInfo info{{Item, prop.id, prop.count}};
    if (describeItem(info)) return info;
    logError("getPropInfo:: not TMP: id {} count {}", prop.id, prop.count);
    return std::nullopt;
}

std::vector<const GiftDataTemplate*> BagData::getGiftList(int giftId) {
    return GiftDataTemplate::group(giftId);
}

std::vector<const AchievementGiftDataTemplate*> BagData::getAchieveGiftList(int giftId) {
    return AchievementGiftDataTemplate::group(giftId);
}

// Turns the rows into plain rewards first, which lets both kinds of gift share one formatter.
std::string BagData::getGiftDesc(int giftId) {
    return listInOneLine(giftRewards(giftId));
}

std::string BagData::getAchieveGiftDesc(int giftId) {
    return listInOneLine(achievementRewards(giftId));
}

}  // namespace zorvy
