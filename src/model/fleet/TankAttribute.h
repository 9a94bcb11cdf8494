// The arithmetic of ships: the figures that screens show, and the checks that precede a request.
// `sid` is an owned ship's unique id and `tankid` a template id. An unknown id gives nothing, zeros or false.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/fleet/TankReturns.h"
#include "tables/Reward.h"
#include "tables/ShipKinds.h"
#include "tables/SkillTables.h"

namespace pb {
class MedalData;
class TankData;
}  // namespace pb

namespace zorvy {

/// The five attributes that grow with a ship's level. The attack that the ship does not use is negative.
template <class Value>
struct AttributeRecord {
    AttackType atkType = AttackType::None;
    Value hp{};
    Value fire{};
    Value explosion{};
    Value fireDef{};
    Value explosionDef{};

    /// The attack that the ship uses.
    const Value& attack() const { return atkType == AttackType::Explosive ? explosion : fire; }
};

/// A figure now, and what the step makes of it: "  +199" or "  →11". Empty when there is no further step.
struct PreviewValue {
    int value = 0;
    std::string suffix{};
};

enum class PreviewMode { Remould = 1, LevelUp = 2 };

template <class Value>
struct AttributePreview : AttributeRecord<Value> {
    Value level{};  ///< the remould level or the ship level, by the mode
};

struct BattleLineSpeed {
    int speed = 0;  ///< of all its ships together
    int ships = 0;
    int posNum = 0;  ///< how many places are open at the player's level
};

/// What fitting a part or a medal did to a ship, for the floating tip.
struct AttributeChange {
    int attribute = 0;  ///< 0 when the gear is unknown
    double amount = 0;
    std::string text{};  ///< the amount as shown: "150" or "1.5%"
};

struct RemouldCost {
    int gold = 0;
    int ttype = 0;  ///< the material ships' template id
    int tnum = 0;
};

/// `Restore` counts ships and gives no universal parts.
enum class DisposalMode { Sell, Break, Restore };

struct SkillInfo {
    int skid = 0;
    int sklv = 0;
    std::string icon{};
    std::string name = "-";
    int quality = Quality::White;
};

struct SkillProficiency {
    int percent = 0;
    int prof = 0;
    int profMax = 0;
};

struct TrainCaps {
    int hp = 0;
    int attack = 0;
    int fireDef = 0;
    int explosionDef = 0;
};

namespace TankAttribute {

/// What the advance into red takes besides material ships, and what dismantling a red ship gives back.
inline constexpr Reward kAdvanceParts{RewardKind::AdvGenericParts, 0, 100};
inline constexpr Reward kAdvanceItem{RewardKind::Item, 1081, 150};

inline constexpr SkillSlot kSkillSlots[] = {SkillSlot::Normal, SkillSlot::Rage, SkillSlot::Passive};

/// The base id of the kind.
int GetDefaultTankIDByTankID(int tankid);
/// The kind's base row.
const TankDataTemplate* getTankOrg(int tankid);
/// The kind's history.
std::string getTankDesc(int tankid);
/// The remould level as shown: a red ship's starts again at 0. Takes a computer-controlled ship's id too.
int getTankTransformlevel(int tankid);
/// "白色" to "红色"; empty for any other number.
std::string getQualityName(int quality);
BattleLineSpeed getBatTankSpeed();

std::optional<AttributeRecord<int>> getTankAttrByID(int tankid, int level);
std::optional<AttributePreview<PreviewValue>> getTankAttrTabByID(int tankid, int level, PreviewMode mode);
/// The same, with each value and its suffix joined.
std::optional<AttributePreview<std::string>> getTankAttrInfoByID(int tankid, int level, PreviewMode mode);
/// The bonus that the next remould adds, as a text; empty from level 5.
std::string getTankRemouldAttrTab(int tankid);
TrainCaps getTrainMaxInfoByData(int level, int trainType = 1);

/// With the parts of the ship's position on the battle line.
std::optional<AttributeRecord<double>> getTankFinalAttrByID(const std::string& sid);
AttributeChange getTankAttrGap(const std::string& partSid, const pb::TankData* before, const pb::TankData* after);
/// `previousValue` is the medal's bonus before, for attributes that a ship record does not carry.
AttributeChange getTankUpgradeGapForMedal(const pb::MedalData& medal, const pb::TankData* before,
                                          const pb::TankData* after, std::optional<double> previousValue = {});

/// The ships that a remould may consume, other than `exceptSid`. For a red ship pass its row's `transformTankId`.
std::vector<std::string> getAsCostTankByType(int tankid, const std::string& exceptSid = {});
/// The gold for the next level.
int getTankUpgradeCostByID(int tankid, int level);
RemouldCost getTankRemouldCostByID(int tankid);
TankReturns getTankCostResByID(const std::string& sid, DisposalMode mode = DisposalMode::Sell);
/// Without `useCash` a fifth is lost. With it, `normal` gives universal parts, and otherwise the ships come back.
TankReturns getTankCostResByList(const std::set<std::string>& sids, DisposalMode mode, bool useCash, bool normal);

/// The record's skill in that slot, or else the ship row's default.
int getSkillId(const pb::TankData& tank, SkillSlot slot);
/// The description with its figure filled in.
std::string getSkillDesc(int skillId);
SkillInfo getSkillInfoByData(const pb::TankData& tank, SkillSlot slot);
SkillProficiency getSkillProfByIdx(const pb::TankData& tank, SkillSlot slot);
bool hasSkillUp(const pb::TankData& tank);

/// Whether the player has put anything into the ship: levels, remoulds, skills or training.
bool tankIsCultivated(const std::string& sid);
/// The same, for any owned ship of its kind.
bool tankSameIdIsCultivated(const std::string& sid);
bool isTankCanAdvance(const pb::TankData& tank);
/// The red dot of a ship: a level-up or a remould is affordable.
bool CheckTankState(const std::string& sid);
bool CheckTankUpgradeGold(const std::string& sid);
bool CheckTankRemouldCondition(const std::string& sid);

}  // namespace TankAttribute
}  // namespace zorvy
