// TankAttribute: a ship's three skills.

#include <cmath>

#include "base/Log.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "model/fleet/TankAttribute.h"
#include "model/player/PropertyKey.h"
#include "protocol/ship.pb.h"

namespace zorvy::TankAttribute {
namespace {

// Dividing a skill id by this drops its two level digits: 30604 / 100 is 306.
constexpr int kIdsPerSkillKind = 100;
/// This kind's description has no percent sign of its own.
constexpr int kKindWithPercentSign = 306;

// A slot that is neither Normal nor Rage takes the passive value.
int pick(SkillSlot slot, int normal, int rage, int passive) {
    return slot == SkillSlot::Normal ? normal : slot == SkillSlot::Rage ? rage : passive;
}

int recordedSkillId(const pb::TankData& tank, SkillSlot slot) {
    return pick(slot, tank.skillid(), tank.rageskillid(), tank.passiveskillid());
}

const SkillDataTemplate* findSkill(int skillId, SkillSlot slot) {
    const auto* row = SkillDataTemplate::find(skillId);
    if (!row) logWarning("Skill {} in slot {} has no row", skillId, static_cast<int>(slot));
    return row;
}

}  // namespace

int getSkillId(const pb::TankData& tank, SkillSlot slot) {
    // A recorded id of 0 counts as none, and the template's skill stands in. The result is 0 when
    // the template has no row either, so callers must expect an id without a skill.
    if (const int skillId = recordedSkillId(tank, slot)) return skillId;
    const auto* row = TankDataTemplate::find(tank.tankid());
    return row ? pick(slot, row->normalSkill, row->rageSkill, row->passiveSkill) : 0;
}

std::string getSkillDesc(int skillId) {
    const auto* row = SkillDataTemplate::find(skillId);
    if (!row) return "";
    const char* sign = skillId / kIdsPerSkillKind == kKindWithPercentSign ? "%" : "";
    // Damage is stored in hundredths, and dividing by 100.0 keeps the fraction: 1250 becomes 12.5.
    return formatLang(row->desc, numberText(row->damage / 100.0) + sign);
}

SkillInfo getSkillInfoByData(const pb::TankData& tank, SkillSlot slot) {
    const int skillId = getSkillId(tank, slot);
    // Id and level are set before the row is looked up, so they are returned even when the row is
    // missing and icon, name and quality keep their defaults.
    SkillInfo info{.skid = skillId, .sklv = PropertyKey::getSkillLevel(skillId)};
    if (const auto* row = findSkill(skillId, slot)) {
        info.icon = row->icon;
        info.name = row->name;
        info.quality = row->quality;
    }
    return info;
}

SkillProficiency getSkillProfByIdx(const pb::TankData& tank, SkillSlot slot) {
    const auto* row = findSkill(getSkillId(tank, slot), slot);
    if (!row) return {};
    const pb::SkillData& skills = tank.skill();
    const int prof = pick(slot, skills.skillprof(), skills.rageskillprof(), skills.passiveskillprof());
    // A proficiency of 30 out of 120 gives 25 percent. A maximum of 0 or less gives 0 instead of a
    // division by zero. The clamp only keeps the result within an int, so a proficiency above the
    // maximum gives more than 100.
    const int percent =
        row->profMax > 0 ? static_cast<int>(std::clamp<std::int64_t>(mulDiv(prof, 100, row->profMax), INT_MIN, INT_MAX))
                         : 0;
    return {percent, prof, row->profMax};
}

bool hasSkillUp(const pb::TankData& tank) {
    // Ids end in the levels 01 to 10, so modulo 20 keeps level 10 apart from the id 0.
    return std::ranges::any_of(kSkillSlots, [&tank](SkillSlot slot) { return recordedSkillId(tank, slot) % 20 > 1; });
}

}  // namespace zorvy::TankAttribute
