// The lists of the part screens, and the choice of better parts.
#include <algorithm>
#include <map>
#include <tuple>

#include "base/Log.h"
#include "core/Utils.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankInfo.h"
#include "model/fleet/TeamViewManager.h"
#include "model/gear/PartsAttribute.h"
#include "model/gear/PartsData.h"
#include "tables/ShipTables.h"

namespace zorvy::PartsAttribute {
namespace {

/// The display list as it was last built, which keeps a list from jumping about while its parts are improved.
struct PartDisplayOrder : Service<PartDisplayOrder> {
    // Unset means never built, which differs from a list built while no parts were owned. Ids are
    // kept and not pointers, since a part may be gone by the next call.
    std::optional<std::vector<std::string>> sids;
};

const PartsTemplate& rowOf(const pb::PartsData& part) {
    return PartsTemplate::findOrBlank(part.partsid());
}

bool isFitted(const pb::PartsData& part) {
    return BattleTankListData::get().HasBatPartsByID(part.id());
}

/// Lists show the highest first.
auto displayRank(const pb::PartsData* part) {
    // The sort is descending, so type and attribute are negated to put their lower values first.
    // The id at the end settles ties, which gives equal parts a fixed order. The view points into
    // the part's own id and is good only while the part exists.
    const PartsTemplate& row = rowOf(*part);
    return std::tuple(isFitted(*part), row.quality, part->remouldlevel(), -static_cast<int>(row.type), -row.upgradeType,
                      row.basicValue, part->upgradelevel(), std::string_view(part->id()));
}

// The pointers lead into the owned list itself, so the result should be used at once and not kept
// across changes to the parts.
PartList sortedParts() {
    PartList parts;
    for (const pb::PartsData& part : PartsData::get().getPartList()) parts.push_back(&part);
    std::ranges::sort(parts, std::greater{}, displayRank);
    return parts;
}

// The default filter also lets through parts with an unknown template. As soon as any condition is
// set, a template is required and such parts drop out.
bool passes(const pb::PartsData& part, const PartFilter& filter) {
    if (filter.types.empty() && filter.qualities.empty() && filter.exceptSids.empty() && filter.showEquipped)
        return true;
    const auto* row = PartsTemplate::find(part.partsid());
    return row && (filter.types.empty() || indexOf(filter.types, row->type)) &&
           (filter.qualities.empty() || indexOf(filter.qualities, row->quality)) &&
           !indexOf(filter.exceptSids, part.id()) && (filter.showEquipped || !isFitted(part));
}

/// By this the automatic fitting chooses.
auto fittingRank(const pb::PartsData& part) {
    // The values are compared in this order, so quality decides first: quality 4 without remoulds
    // beats quality 3 with remould level 9.
    return std::tuple(rowOf(part).quality, part.remouldlevel(), part.upgradelevel());
}

/// By this the red dot judges, which also minds the series.
auto hintRank(const pb::PartsData& part) {
    const PartsTemplate& row = rowOf(part);
    return std::tuple(row.quality, part.remouldlevel(), row.basicValue, part.upgradelevel());
}

AttackType attackTypeOf(const pb::TankData* tank) {
    return tank ? TankDataTemplate::findOrBlank(tank->tankid()).atkType : AttackType::None;
}

/// Without an attack type, any weapon will do.
std::map<PartType, const pb::PartsData*> bestFreeParts(AttackType atkType) {
    std::map<PartType, const pb::PartsData*> best;
    for (const pb::PartsData& part : PartsData::get().getPartList()) {
        const auto* row = PartsTemplate::find(part.partsid());
        if (!row || isFitted(part)) continue;
        if (atkType != AttackType::None && !chkCanEquip_AtkType(row->upgradeType, atkType)) continue;
        // The index creates a null entry for a new type, which the next line fills at once. No
        // null is therefore left in the result, and quickEquipByClient relies on that. Between
        // equal parts the earlier one stays.
        const pb::PartsData*& leader = best[row->type];
        if (!leader || fittingRank(part) > fittingRank(*leader)) leader = &part;
    }
    return best;
}

// Slots follow the part types: type 1 sits in slot 0. `None` would give -1 and is turned away, as
// is a slot beyond the ship's list.
const pb::PartsData* partInSlot(const pb::BattleTankData* entry, PartType type) {
    const int slot = static_cast<int>(type) - 1;
    if (!entry || slot < 0 || slot >= entry->partslist_size()) return nullptr;
    return PartsData::get().getPartByID(entry->partslist(slot));
}

}  // namespace

// The stored order covers all parts, and the filter applies only to what is returned, so different
// filters can share one order. Without a rebuild, parts gained since the last one do not appear.
PartList getPartListForShow(bool rebuild, const PartFilter& filter) {
    auto& order = PartDisplayOrder::get().sids;
    if (rebuild || !order) {
        order.emplace();
        for (const pb::PartsData* part : sortedParts()) order->push_back(part->id());
    }
    PartList parts;
    for (const std::string& sid : *order) {
        const pb::PartsData* part = PartsData::get().getPartByID(sid);
        if (part && passes(*part, filter)) parts.push_back(part);
    }
    return parts;
}

// Sorts afresh without touching the stored display order. Level 1 is where parts start, so only a
// higher level counts as improved.
PartList getRestorePart() {
    PartList parts = sortedParts();
    std::erase_if(parts, [](const pb::PartsData* part) {
        const bool improved = part->remouldlevel() > 0 || part->upgradelevel() > 1;
        return !improved || isFitted(*part) || part->lock();
    });
    return parts;
}

PartList getRecyclePart() {
    // The rebuild also renews the order that later calls of getPartListForShow without a rebuild
    // will use.
    return getPartListForShow(true, {.qualities = {Quality::Orange}, .showEquipped = false});
}

int quickEquipByClient(std::optional<int> pos) {
    PartsData& parts = PartsData::get();
    // Without a position given or remembered, -1 takes its place and fails the check below.
    const int position = pos.value_or(parts._lastOptTankPos.value_or(-1));
    if (position < 0) {
        logWarning("quickEquip :: pos 非法");
        return 0;
    }
    const pb::BattleTankData* entry = BattleTankListData::get().GetTankByPos(position);
    const AttackType atkType = attackTypeOf(entry ? TankInfo::get().getTankByID(entry->tankid()) : nullptr);
    int requests = 0;
    // The choice is made once, before any request. As a part has only one type, the same part is
    // not asked for twice.
    for (const auto& [type, best] : bestFreeParts(atkType)) {
        const pb::PartsData* fitted = partInSlot(entry, type);
        // A part of equal rank does not replace the fitted one, which avoids pointless requests.
        // An empty slot takes whatever is best.
        if (fitted && fittingRank(*best) <= fittingRank(*fitted)) continue;
        parts.ReqEquipParts(best->id(), position);
        ++requests;
    }
    return requests;
}

// Rebuilds the display order on each call, so that newly gained parts are considered too. The
// comparison is strict: an equal part does not count as better.
bool CheckBetterPart(const std::string& sid, PartType type, AttackType atkType) {
    const pb::PartsData* part = PartsData::get().getPartByID(sid);
    if (!part) return false;
    PartFilter free{.showEquipped = false};
    if (type > PartType::None) free.types = {type};
    // With no attack type, this filter drops the weapons that raise an attack, whereas
    // bestFreeParts admits them all.
    return std::ranges::any_of(filterAtkTypeForTank(getPartListForShow(true, free), atkType),
                               [part](const pb::PartsData* other) { return hintRank(*other) > hintRank(*part); });
}

bool checkPartBetter(const std::string& tankSid, const std::string& sid) {
    const pb::TankData* tank = TankInfo::get().getTankByID(tankSid);
    if (!tank) return false;
    // The place in the ship's list gives the part type, index 0 being type 1. A part that is not
    // on this ship has no place, and the answer is false.
    const auto slot = indexOf(TeamViewManager::get().getFormatPartsInfo(tankSid), sid);
    return slot && CheckBetterPart(sid, static_cast<PartType>(*slot + 1), attackTypeOf(tank));
}

}  // namespace zorvy::PartsAttribute
