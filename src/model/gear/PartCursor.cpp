/*
 * Chooses the list of part ids that the cursor steps through, and moves within it. The list has to
 * be set before the cursor looks for a part, because the search runs over the list in force. Only
 * ids are kept between steps, and the part is looked up afresh each time.
 */
#include "model/gear/PartCursor.h"

#include <algorithm>

#include "model/fleet/BattleTankListData.h"
#include "model/gear/PartsData.h"

namespace zorvy {
namespace {

/// The parts of the ship that carries this one.
std::vector<std::string> partsBeside(const std::string& sid) {
    const pb::BattleTankData* entry = BattleTankListData::get().GetTankByPartsID(sid);
    if (!entry) return {};
    std::vector<std::string> sids;
    std::ranges::copy_if(entry->partslist(), std::back_inserter(sids), isPresentId);
    return sids;
}

}  // namespace

int PartCursor::setPartItrWithFrom(PartListSource from, const std::string& sid) {
    if (from == PartListSource::Ship) {
        // A part on no ship gives an empty list here, which is not the same as passing no list and
        // so browsing all owned parts.
        setPartItr(partsBeside(sid));
    } else if (from != PartListSource::CurrentList) {
        setPartItr();
    }
    setPartItrIdx(sid);
    return length_;
}

int PartCursor::setPartItrWithList(const std::vector<const pb::PartsData*>& parts, const std::string& sid) {
    return browseAmong(parts, sid);
}

const pb::PartsData* PartCursor::getPartItr(int step) {
    const std::vector<std::string> sids = browsedIds();
    if (sids.empty()) return nullptr;
    // A step past an end lands on the opposite end, whatever its size: from index 4 of 5, a step
    // of 3 goes to 0. A step of 0 gives the current part.
    index_ += step;
    if (index_ >= std::ssize(sids)) {
        index_ = 0;
    } else if (index_ < 0) {
        index_ = static_cast<int>(sids.size()) - 1;
    }
    return PartsData::get().getPartByID(sids[index_]);
}

std::vector<std::string> PartCursor::ownedIds() const {
    std::vector<std::string> owned;
    for (const pb::PartsData& part : PartsData::get().getPartList()) owned.push_back(part.id());
    return owned;
}

}  // namespace zorvy
