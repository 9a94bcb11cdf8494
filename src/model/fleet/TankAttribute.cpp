// TankAttribute: a ship's figures at a level, and the previews of its next step.

#include "model/fleet/TankAttribute.h"

#include <algorithm>
#include <cmath>

#include "core/Lang.h"
#include "core/Utils.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "tables/PlayerTables.h"

namespace zorvy::TankAttribute {
namespace {

// The `transformLevel` that a red ship shows as 0.
constexpr int kFirstRedLevel = 6;

/// Divides first, as the server does: a rate of 7 over 90 levels gives 62.
double growth(int rateInTenths, double levels) {
    return std::floor(rateInTenths / 10.0 * levels);
}

// Level 1 has the base figures, and lower levels are treated as level 1. A base of 1000 with a
// rate of 25 gives 1025 at level 11: ten levels of 2.5.
AttributeRecord<int> attributesAt(const TankDataTemplate& row, int level) {
    const int levels = std::max(level, 1) - 1;
    // `growth` returns a double, so the sum is formed as a double and cannot overflow an `int`
    // before it is narrowed.
    const auto grown = [levels](int base, int rate) { return saturate(base + growth(rate, levels)); };
    return {.atkType = row.atkType,
            .hp = grown(row.hp, row.hpRate),
            .fire = grown(row.fire, row.fireRate),
            .explosion = grown(row.explosion, row.explosionRate),
            .fireDef = grown(row.fireDef, row.fireDefRate),
            .explosionDef = grown(row.explosionDef, row.explosionDefRate)};
}

/// Joins two records, attribute by attribute.
template <class A, class B, class Join>
auto combine(const AttributeRecord<A>& a, const AttributeRecord<B>& b, Join join) {
    // The attack type comes from the first record alone, so both records should describe the same
    // kind of ship.
    return AttributeRecord<std::invoke_result_t<Join, A, B>>{.atkType = a.atkType,
                                                             .hp = join(a.hp, b.hp),
                                                             .fire = join(a.fire, b.fire),
                                                             .explosion = join(a.explosion, b.explosion),
                                                             .fireDef = join(a.fireDef, b.fireDef),
                                                             .explosionDef = join(a.explosionDef, b.explosionDef)};
}

PreviewValue rising(int value, double gain) {
    return {value, "  +" + numberText(gain)};
}

PreviewValue nextLevel(int level) {
    // Widened before the addition so that the largest `int` level does not overflow.
    return {level, fmt::format("  →{}", std::int64_t{level} + 1)};
}

AttributePreview<PreviewValue> levelUpPreview(const TankDataTemplate& row, int level) {
    // Filled by position, so the order must follow the fields of `AttributeRecord`.
    const AttributeRecord<int> rates{row.atkType,       row.hpRate,      row.fireRate,
                                     row.explosionRate, row.fireDefRate, row.explosionDefRate};
    // The gain shown is one level's growth rounded down by itself: a rate of 25 shows +2.
    return {
        combine(attributesAt(row, level), rates, [](int value, int rate) { return rising(value, growth(rate, 1)); }),
        nextLevel(level)};
}

// A remould moves the ship to the row with the next id and keeps its level, so the gain is the
// difference between the two rows at that level. With 1200 now and 1350 after, the suffix is "
// +150". Without a next row the values carry no suffix.
AttributePreview<PreviewValue> remouldPreview(const TankDataTemplate& row, int level) {
    const AttributeRecord<int> now = attributesAt(row, level);
    const auto* next = TankDataTemplate::find(row.id + 1);
    if (!next) return {combine(now, now, [](int value, int) { return PreviewValue{value}; }), {row.transformLevel}};
    // The cast makes the subtraction a double one, which two far-apart `int` values cannot
    // overflow.
    const auto gain = [](int value, int after) { return rising(value, static_cast<double>(after) - value); };
    return {combine(now, attributesAt(*next, level), gain), nextLevel(row.transformLevel)};
}

}  // namespace

int GetDefaultTankIDByTankID(int tankid) {
    return PropertyKey::GetDefaultID(tankid);
}

const TankDataTemplate* getTankOrg(int tankid) {
    return TankDataTemplate::find(GetDefaultTankIDByTankID(tankid));
}

std::string getTankDesc(int tankid) {
    // Checks the given id itself first, so an unknown id gives an empty text even if its base id
    // has a row.
    const TankDataTemplate* base = TankDataTemplate::find(tankid) ? getTankOrg(tankid) : nullptr;
    return base ? base->tankDesc : "";
}

int getTankTransformlevel(int tankid) {
    const auto* row = TankDataTemplate::find(tankid);
    if (!row) return 0;
    // A red row at level 7 shows 1, while an orange row at level 5 still shows 5.
    return row->quality > Quality::Orange ? row->transformLevel - kFirstRedLevel : row->transformLevel;
}

std::string getQualityName(int quality) {
    static constexpr const char* kNames[] = {"白色", "绿色", "蓝色", "紫色", "橙色", "红色"};
    // The range check must come before the lookup, because the number is used as an offset into
    // `kNames`.
    return quality >= Quality::White && quality <= Quality::Red ? getLang(kNames[quality - Quality::White]) : "";
}

BattleLineSpeed getBatTankSpeed() {
    BattleLineSpeed line;
    for (const std::string& sid : BattleTankListData::get().GetData()) {
        // An entry without a ship record adds neither speed nor a ship, so `ships` can be lower
        // than the number of entries.
        if (const pb::TankData* tank = TankInfo::get().getTankByID(sid)) {
            line.speed = saturate(static_cast<double>(line.speed) + tank->speed());
            ++line.ships;
        }
    }
    // `posNum` stays 0 when the table has no row for the player's level.
    if (const auto* level = LevelDataTemplate::find(PlayerData::get().level)) line.posNum = level->openPlaces();
    return line;
}

std::optional<AttributeRecord<int>> getTankAttrByID(int tankid, int level) {
    const auto* row = TankDataTemplate::find(tankid);
    if (!row) return std::nullopt;
    return attributesAt(*row, level);
}

std::optional<AttributePreview<PreviewValue>> getTankAttrTabByID(int tankid, int level, PreviewMode mode) {
    const auto* row = TankDataTemplate::find(tankid);
    if (!row) return std::nullopt;
    // Any mode other than `LevelUp` is treated as a remould.
    return mode == PreviewMode::LevelUp ? levelUpPreview(*row, level) : remouldPreview(*row, level);
}

std::optional<AttributePreview<std::string>> getTankAttrInfoByID(int tankid, int level, PreviewMode mode) {
    const auto preview = getTankAttrTabByID(tankid, level, mode);
    if (!preview) return std::nullopt;
    const auto text = [](const PreviewValue& shown) { return std::to_string(shown.value) + shown.suffix; };
    // A value of 1200 with the suffix "  +150" becomes "1200  +150"; without a suffix the number
    // stands alone. The braces follow the field order, with the inherited attributes before the
    // level.
    return AttributePreview<std::string>{
        {preview->atkType, text(preview->hp), text(preview->fire), text(preview->explosion), text(preview->fireDef),
         text(preview->explosionDef)},
        text(preview->level)};
}

std::string getTankRemouldAttrTab(int tankid) {
    const auto* row = TankDataTemplate::find(tankid);
    // A ship at the remould limit has no further bonus to announce. Below it, the text comes from
    // the row the ship is on now, not from the next one.
    if (!row || row->transformLevel >= PropertyKey::TankMaxRem) return "";
    return PropertyKey::getTankBuffDesc(row->transformAddId, row->transformAddValue);
}

TrainCaps getTrainMaxInfoByData(int level, int trainType) {
    const auto* row = TrainDataTemplate::find(trainType);
    if (!row) return {};
    // The limits are per level: 2.5 at level 40 allows 100. Multiplying as a double keeps the
    // fraction until the end.
    const auto cap = [level](double perLevel) { return saturate(perLevel * level); };
    return {cap(row->hpLmt), cap(row->atkLmt), cap(row->fireDefLmt), cap(row->explosionDefLmt)};
}

}  // namespace zorvy::TankAttribute
