// The rules of parts: the lists that screens show, what fits which ship, figures, costs and the red dots.
// `sid` is an owned part's unique id and `partsid` a template id. An unknown id gives nothing, zeros or false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/gear/GearFigures.h"
#include "tables/PartsTables.h"
#include "tables/ShipKinds.h"

namespace pb {
class PartsData;
}

namespace zorvy {

using PartList = std::vector<const pb::PartsData*>;

/// An empty list lets everything through.
struct PartFilter {
    std::vector<PartType> types{};
    std::vector<int> qualities{};
    std::vector<std::string> exceptSids{};
    bool showEquipped = true;
};

/// All that is needed to draw a part.
struct PartInfo : GearFigures {
    std::string iconBig{};
    std::string icon{};
    std::string name{};
    std::string desc{};
    std::string typeStr{};
    std::string propName{};
    PartType type = PartType::None;
    int quality = Quality::White;
};

/// What a part adds to its ship.
struct PartAttr {
    int partsid = 0;
    int propKey = 0;          ///< the attribute
    double remouldValue = 0;  ///< in percent, cut to one decimal
    double upgradeValue = 0;  ///< not rounded
};

/// "装备于" and the ship that carries a part, or else "可装备于：" and the ships that it fits.
struct PartPlace {
    std::string label{};
    std::string name{};
    int quality = Quality::White;
    int transformLevel = 0;
    std::optional<int> tankid{};
};

struct PartReturns {
    std::int64_t gold = 0;
    double technology = 0;  ///< not rounded
};

namespace PartsAttribute {

/// The `type` of a dismantling request: a sale, or a restoring.
inline constexpr bool DECOMPOSE_TYPE_BREAK = false;
inline constexpr bool DECOMPOSE_TYPE_RECYCLE = true;
/// The instruments that evolving into red costs, and the precision parts that recycled orange parts give.
inline constexpr int ITEM_JUNGONG_YIQI = 1133;
inline constexpr int ITEM_JINGMI_LINGJIAN = 1134;
inline constexpr int MIN_EVOLUTOIN_REMOULD_LEVEL = 6;
inline constexpr int MIN_EVOLUTOIN_LEVEL = 240;
inline constexpr int kMaxRemouldLevel = 10;

/// Fitted parts first, then the best. Order and members stay as they are, but for lost parts, until a `rebuild`.
PartList getPartListForShow(bool rebuild = false, const PartFilter& filter = {});
/// The free, unlocked parts on which something was spent.
PartList getRestorePart();
/// The free orange parts.
PartList getRecyclePart();
const PartsTemplate* getPartCfgByID(const std::string& sid);

/// A weapon fits only ships that use the attack which it raises.
bool chkCanEquip_AtkType(int attribute, AttackType atkType);
bool chkAtkCanEquip(int partsid, int tankid);
PartList filterAtkTypeForTank(const PartList& parts, AttackType atkType);
std::string getEquipDesc(int partsid);
std::string getEquipTypeToTankType(int partsid);
/// `partsid` serves for a part that is not owned.
PartPlace getPartEquipToInfo(const std::string& sid, int partsid);

RemouldBonus getPartRemouldValue(const pb::PartsData& part);
std::optional<PartInfo> getPartInfo(const pb::PartsData& part);
PartAttr getPartAttr(const pb::PartsData& part);
/// Gold; nothing at the highest level.
std::optional<int> getPartUpgradeCost(const pb::PartsData& part);
/// Technology points; nothing at the highest level.
std::optional<int> getPartRemouldCost(const pb::PartsData& part);
/// What dismantling gives back.
PartReturns getPartsCostResByID(const std::string& sid);

/// Asks to fit the best free part wherever it beats the slot's, and returns the number of requests.
/// Without a position, that of the part screens is meant.
int quickEquipByClient(std::optional<int> pos = {});
/// Whether a free part of that type, or of any for `None`, fits and is better.
bool CheckBetterPart(const std::string& sid, PartType type, AttackType atkType);
/// The same for a part in a slot of that ship.
bool checkPartBetter(const std::string& tankSid, const std::string& sid);
/// Whether an upgrade or a remould is allowed and affordable.
bool CheckShowPartLevel(const std::string& sid);
bool checkPartUpgradeCost(const pb::PartsData& part);
bool checkPartRemouldCost(const pb::PartsData& part);
/// Whether there is no room for another part.
bool isPartsMax();
/// The orange part from which a red one evolves; nothing for any other part.
std::optional<int> isRedParts(int partsid);

}  // namespace PartsAttribute
}  // namespace zorvy
