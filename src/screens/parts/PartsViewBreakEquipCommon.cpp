/*
 * Lists the parts that may be given up, totals what a chosen set of them gives back, and asks the
 * server to break them down. spares() and returnsOf() only read the models, and sell() only sends
 * the chosen ids. The list is refreshed by event::PartsUpdate, not by sell() itself.
 */
#include "screens/parts/PartsViewBreakEquipCommon.h"

#include "core/events/FleetEvents.h"
#include "model/fleet/BattleTankListData.h"
#include "model/gear/PartsAttribute.h"
#include "model/gear/PartsData.h"
#include "net/NetMessageSystem.h"

namespace zorvy {

PartsViewBreakEquipCommon::PartsViewBreakEquipCommon() : BulkSaleViewLogic("parts/PartsViewBreakEquipCommon") {}

void PartsViewBreakEquipCommon::initEventListener() {
    registerEventListener<event::PartsUpdate>([this] { refreshView(); });
}

std::vector<BulkSaleViewLogic::Spare> PartsViewBreakEquipCommon::spares() const {
    std::vector<Spare> spares;
    for (const pb::PartsData& part : PartsData::get().getPartList()) {
        const PartsTemplate* row = PartsTemplate::find(part.partsid());
        // The template test comes first because row is read below. A locked part, or one whose id
        // the battle tank list holds, is never offered.
        if (!row || part.lock() || BattleTankListData::get().HasBatPartsByID(part.id())) continue;
        // The last field is true for a part above level 1 or with any remould level, so level 1
        // with remould 0 gives false.
        spares.push_back({part.id(),
                          {RewardKind::Part, row->id, 1},
                          row->quality,
                          part.upgradelevel(),
                          part.upgradelevel() > 1 || part.remouldlevel() > 0});
    }
    return spares;
}

std::vector<Reward> PartsViewBreakEquipCommon::returnsOf(const std::set<std::string>& sids) const {
    Reward technology{RewardKind::Technology};
    Reward gold{RewardKind::Gold};
    for (const std::string& sid : sids) {
        const PartReturns returns = PartsAttribute::getPartsCostResByID(sid);
        technology.count += static_cast<std::int64_t>(returns.technology);
        gold.count += returns.gold;
    }
    // Both rewards come back even when their counts are zero, as for an empty set.
    return {technology, gold};
}

void PartsViewBreakEquipCommon::sell(const std::set<std::string>& sids) {
    pb::DceDecomposeParts request;
    request.mutable_partsidlist()->Assign(sids.begin(), sids.end());
    sendRequest(request);
}

}  // namespace zorvy
