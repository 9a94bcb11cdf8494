// TankAttribute: what parts and medals do to a ship's figures.

#include "core/Utils.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/MedalRules.h"
#include "model/gear/PartsAttribute.h"
#include "model/gear/PartsData.h"
#include "protocol/medal.pb.h"
#include "tables/AttributeIds.h"

namespace zorvy::TankAttribute {
namespace {

// The pointer leads into the caller's record, so a write through it changes that record. Null
// means that the record has no field for the attribute; speed is such a case here, though
// recordedValue knows it.
double* fieldOf(AttributeRecord<double>& attributes, int attribute) {
    switch (attribute) {
        case BUFF_FIREATKADD: return &attributes.fire;
        case BUFF_EXPLATKADD: return &attributes.explosion;
        case BUFF_FIREDEFADD: return &attributes.fireDef;
        case BUFF_EXPLDEFADD: return &attributes.explosionDef;
        case BUFF_MAXHPADD: return &attributes.hp;
        default: return nullptr;
    }
}

/// Nothing for an attribute that ship records do not carry.
std::optional<double> recordedValue(const pb::TankData& tank, int attribute) {
    // Ship records hold a single attack figure, so a fire bonus and an explosion bonus both read
    // the same number.
    switch (attribute) {
        case BUFF_FIREATKADD:
        case BUFF_EXPLATKADD: return tank.attack();
        case BUFF_FIREDEFADD: return tank.firedefence();
        case BUFF_EXPLDEFADD: return tank.explosiondefence();
        case BUFF_MAXHPADD: return tank.maxhp();
        case BUFF_SPEEDADD: return tank.speed();
        default: return std::nullopt;
    }
}

std::optional<AttributeChange> recordedChange(int attribute, const pb::TankData* before, const pb::TankData* after) {
    // Whether a value exists depends on the attribute alone, so testing the earlier record is
    // enough to make both dereferences below valid. An attack of 120 before and 150 after gives an
    // amount of 30; a loss comes out negative.
    if (!before || !after || !recordedValue(*before, attribute)) return std::nullopt;
    const double amount = *recordedValue(*after, attribute) - *recordedValue(*before, attribute);
    return AttributeChange{attribute, amount, numberText(amount)};
}

}  // namespace

// Starts from the figures for the ship's template and level, then works in the fitted parts one by
// one. Nothing comes back for a ship that is not owned or whose template and level have no
// figures.
std::optional<AttributeRecord<double>> getTankFinalAttrByID(const std::string& sid) {
    const pb::TankData* tank = TankInfo::get().getTankByID(sid);
    const auto plain = tank ? getTankAttrByID(tank->tankid(), tank->level()) : std::nullopt;
    if (!plain) return std::nullopt;
    AttributeRecord<double> attributes{.atkType = plain->atkType};
    attributes.hp = plain->hp;
    attributes.fire = plain->fire;
    attributes.explosion = plain->explosion;
    attributes.fireDef = plain->fireDef;
    attributes.explosionDef = plain->explosionDef;

    // Places without a part, and ids that match no owned part, are passed over.
    for (const std::string& partSid : BattleTankListData::get().GetTankByID(sid).partslist()) {
        const pb::PartsData* part = isPresentId(partSid) ? PartsData::get().getPartByID(partSid) : nullptr;
        if (!part) continue;
        const PartAttr bonus = PartsAttribute::getPartAttr(*part);
        // The upgrade is added before the remould multiplies, so the remould raises the upgrade
        // too: 200 with an upgrade of 50 and a remould value of 100 becomes (200 + 50) * 2 = 500.
        // Rounding follows each part, and a second part on the same attribute works on the rounded
        // result.
        if (double* value = fieldOf(attributes, bonus.propKey)) {
            *value = roundHalfUp((*value + bonus.upgradeValue) * (1 + bonus.remouldValue / 100), 2);
        }
    }
    return attributes;
}

AttributeChange getTankAttrGap(const std::string& partSid, const pb::TankData* before, const pb::TankData* after) {
    const PartsTemplate* part = PartsAttribute::getPartCfgByID(partSid);
    if (!before || !part) return {};
    // Without a later record, or for an attribute that ship records lack, the answer still names
    // the part's attribute, with a change of zero.
    return recordedChange(part->upgradeType, before, after).value_or(AttributeChange{part->upgradeType, 0, "0"});
}

AttributeChange getTankUpgradeGapForMedal(const pb::MedalData& medal, const pb::TankData* before,
                                          const pb::TankData* after, std::optional<double> previousValue) {
    const std::optional<MedalInfo> info = MedalRules::GetNodeInfo(medal);
    if (!info) return {};
    // Two ship records that carry the attribute take precedence; the medal's own bonus is used
    // only when they cannot answer.
    if (const auto change = recordedChange(info->buff, before, after)) return *change;

    const MedalBonus bonus = MedalRules::getBuffValueNumber(medal.medalid(), medal.level());
    if (!previousValue) return {info->buff, bonus.value, info->buffValue};
    // A bonus of 12 against a previous 10 gives 2, shown with a percent sign unless the bonus is a
    // fixed amount.
    const double amount = bonus.value - *previousValue;
    return {info->buff, amount, numberText(amount) + (bonus.fixed ? "" : "%")};
}

}  // namespace zorvy::TankAttribute
