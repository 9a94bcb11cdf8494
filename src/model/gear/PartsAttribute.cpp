// Fitting, figures and costs.
#include "model/gear/PartsAttribute.h"

#include <algorithm>

#include "core/Lang.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/PartsData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "tables/ShipTables.h"

namespace zorvy::PartsAttribute {
namespace {

/// A dismantling refunds the gold of no more levels than these, and this share of the remoulds.
constexpr int kRefundedLevels = 200;
constexpr double kRemouldRefund = 0.8;

// The row count serves as the highest level, which holds as long as the table has one row for each
// level from 1 without gaps.
int maxLevel() {
    return PartsUpgradeDataTemplate::rowCount();
}

const PartsTemplate& rowOf(const pb::PartsData& part) {
    return PartsTemplate::findOrBlank(part.partsid());
}

GearGrowth growthOf(const pb::PartsData& part) {
    const PartsTemplate& row = rowOf(part);
    return {row.basicValue, row.upgradeValue, row.remouldValue};
}

GearFigures figuresOf(const pb::PartsData& part) {
    return growthOf(part).figuresAt(part.upgradelevel(), maxLevel(), part.remouldlevel());
}

// The price is found by level, then quality, then part type: quality 3 reads `upCost[2]`, and the
// type picks the entry in it. Quality is checked first because it indexes the list directly. A
// missing price counts as 0.
int goldForLeaving(int level, const PartsTemplate& part) {
    const auto* costs = PartsUpgradeDataTemplate::find(level);
    if (!costs || part.quality < 1 || part.quality > std::ssize(costs->upCost)) return 0;
    return entryFor(costs->upCost[part.quality - 1], static_cast<int>(part.type)).value_or(0);
}

}  // namespace

// Null can mean either that the part is not owned or that its template is unknown.
const PartsTemplate* getPartCfgByID(const std::string& sid) {
    const pb::PartsData* part = PartsData::get().getPartByID(sid);
    return part ? PartsTemplate::find(part->partsid()) : nullptr;
}

// Only the two attack attributes tie a part to a kind of ship; parts that raise anything else fit
// everywhere.
bool chkCanEquip_AtkType(int attribute, AttackType atkType) {
    if (attribute == BUFF_FIREATKADD) return atkType == AttackType::ArmourPiercing;
    if (attribute == BUFF_EXPLATKADD) return atkType == AttackType::Explosive;
    return true;
}

bool chkAtkCanEquip(int partsid, int tankid) {
    return chkCanEquip_AtkType(PartsTemplate::findOrBlank(partsid).upgradeType,
                               TankDataTemplate::findOrBlank(tankid).atkType);
}

// Keeps the order of the given list, so a sorted list stays sorted. The pointers must not be null.
PartList filterAtkTypeForTank(const PartList& parts, AttackType atkType) {
    PartList fitting;
    for (const pb::PartsData* part : parts) {
        if (chkCanEquip_AtkType(rowOf(*part).upgradeType, atkType)) fitting.push_back(part);
    }
    return fitting;
}

std::string getEquipDesc(int partsid) {
    const PartsTemplate& row = PartsTemplate::findOrBlank(partsid);
    const bool raisesAttack = row.upgradeType == BUFF_FIREATKADD || row.upgradeType == BUFF_EXPLATKADD;
    return PropertyKey::getEquipToType(row.type == PartType::Weapon && raisesAttack ? row.upgradeType : 0);
}

// Attributes go in pairs to one ship type by whole-number division: 1 and 2 give type 1, 3 and 4
// give type 2.
std::string getEquipTypeToTankType(int partsid) {
    const int attribute = PartsTemplate::findOrBlank(partsid).upgradeType;
    return PropertyKey::getTankTypeStr(static_cast<ShipType>((attribute + 1) / 2));
}

PartPlace getPartEquipToInfo(const std::string& sid, int partsid) {
    const pb::TankData* tank = TankInfo::get().getTankByID(BattleTankListData::get().GetTankIDByPartsID(sid));
    // A ship whose template is unknown is treated like no ship at all, and the part is then
    // described by what it fits.
    if (const TankDataTemplate* ship = tank ? TankDataTemplate::find(tank->tankid()) : nullptr) {
        return {getLang("装备于"), ship->name, ship->quality, ship->transformLevel, ship->id};
    }
    const pb::PartsData* part = PartsData::get().getPartByID(sid);
    // The template of the owned part takes precedence over `partsid`. `tankid` stays unset here,
    // which tells this answer from that of a fitted part.
    return {getLang("可装备于："), getEquipDesc(part ? part->partsid() : partsid)};
}

RemouldBonus getPartRemouldValue(const pb::PartsData& part) {
    if (part.remouldlevel() > kMaxRemouldLevel) return {kBeyondLimit, kBeyondLimit};
    return growthOf(part).bonusAt(part.remouldlevel());
}

std::optional<PartInfo> getPartInfo(const pb::PartsData& part) {
    const auto* row = PartsTemplate::find(part.partsid());
    if (!row) return std::nullopt;
    PartInfo info{figuresOf(part)};
    // The figures were computed for the actual level just above, so the marker has to replace them
    // afterwards.
    if (part.remouldlevel() > kMaxRemouldLevel) info.remouldValue = info.remouldValueNv = kBeyondLimit;
    info.iconBig = IconInfo::getPartsByName(row->icon, IconInfo::Size::Big);
    info.icon = IconInfo::getPartsByName(row->icon, IconInfo::Size::Small);
    info.name = row->name;
    info.desc = row->desc;
    info.typeStr = getLang("partsType_" + std::to_string(static_cast<int>(row->type)));
    info.propName = PropertyKey::getTankPropName(row->upgradeType);
    info.type = row->type;
    info.quality = row->quality;
    return info;
}

// The two values take different routes: the remould bonus comes from the finished display figures,
// the upgrade value straight from the growth. A level above the table's highest gives an upgrade
// value of 0.
PartAttr getPartAttr(const pb::PartsData& part) {
    return {
        .partsid = part.partsid(),
        .propKey = rowOf(part).upgradeType,
        .remouldValue = figuresOf(part).remouldValue,
        .upgradeValue = part.upgradelevel() > maxLevel() ? 0 : growthOf(part).valueAt(part.upgradelevel()),
    };
}

std::optional<int> getPartUpgradeCost(const pb::PartsData& part) {
    if (part.upgradelevel() >= maxLevel()) return std::nullopt;
    return goldForLeaving(part.upgradelevel(), rowOf(part));
}

// A part at remould level 3 reads entry 4. Unlike the gold price, a missing entry gives nothing
// instead of 0, so such a part counts as one that cannot be remoulded and not as one remoulded for
// free.
std::optional<int> getPartRemouldCost(const pb::PartsData& part) {
    if (part.remouldlevel() >= kMaxRemouldLevel) return std::nullopt;
    return entryFor(rowOf(part).remouldCostPoint, part.remouldlevel() + 1);
}

PartReturns getPartsCostResByID(const std::string& sid) {
    const pb::PartsData* part = PartsData::get().getPartByID(sid);
    if (!part) return {};
    const PartsTemplate& row = rowOf(*part);
    const auto remoulds = static_cast<double>(sumUpTo(row.remouldCostPoint, part->remouldlevel()));
    // Only the remoulds are reduced, not the template's own points: 100 points and remoulds worth
    // 50 give 100 + 0.8 * 50 = 140.
    PartReturns returns{.technology = row.decomposepoints + kRemouldRefund * remoulds};
    // Adds up the price of every level already left: a part at level 4 returns those of levels 1
    // to 3, and one at level 240 those of levels 1 to 200.
    for (int level = 1; level < part->upgradelevel() && level <= kRefundedLevels; ++level) {
        returns.gold += goldForLeaving(level, row);
    }
    return returns;
}

// The template is checked before the costs, because a part with an unknown one would be priced
// from a blank row.
bool CheckShowPartLevel(const std::string& sid) {
    const pb::PartsData* part = PartsData::get().getPartByID(sid);
    return part && getPartCfgByID(sid) && (checkPartUpgradeCost(*part) || checkPartRemouldCost(*part));
}

bool checkPartUpgradeCost(const pb::PartsData& part) {
    const PlayerData& player = PlayerData::get();
    // The player's level caps that of the part, and a part exactly at the cap is refused. The
    // product is formed in 64 bits so that it cannot overflow an int.
    if (part.upgradelevel() >= std::int64_t{player.level} * kPartLevelsPerPlayerLevel) return false;
    const auto cost = getPartUpgradeCost(part);
    return cost && *cost <= player.gold;
}

bool checkPartRemouldCost(const pb::PartsData& part) {
    // The missing cost must be ruled out before it is read; it also covers the highest remould
    // level.
    const auto cost = getPartRemouldCost(part);
    return cost && *cost <= PlayerData::get().technology;
}

bool isPartsMax() {
    return std::ssize(PartsData::get().getPartList()) >= PropertyKey::COUNT_MAX_PARTS;
}

// Searches the table backwards, by the result of the evolution, and returns the part that it
// starts from.
std::optional<int> isRedParts(int partsid) {
    const auto* advance = PartAugmentTemplate::firstWhere(&PartAugmentTemplate::augmentedID, partsid);
    return advance ? std::optional(advance->id) : std::nullopt;
}

}  // namespace zorvy::PartsAttribute
