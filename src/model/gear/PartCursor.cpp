#include "model/gear/PartCursor.h"

#include <algorithm>

#include "core/Utils.h"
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

void PartCursor::setPartItr(std::optional<std::vector<std::string>> sids, int index) {
    sids_ = std::move(sids);
    index_ = index;
    length_ = static_cast<int>(browsedIds().size());
}

void PartCursor::setPartItrIdx(const std::string& sid) {
    if (const auto found = indexOf(browsedIds(), sid)) index_ = static_cast<int>(*found);
}

int PartCursor::setPartItrWithFrom(PartListSource from, const std::string& sid) {
    if (from == PartListSource::Ship) {
        setPartItr(partsBeside(sid));
    } else if (from != PartListSource::CurrentList) {
        setPartItr();
    }
    setPartItrIdx(sid);
    return length_;
}

int PartCursor::setPartItrWithList(const std::vector<const pb::PartsData*>& parts, const std::string& sid) {
    std::vector<std::string> sids;
    for (const pb::PartsData* part : parts) {
        if (part && isPresentId(part->id())) sids.push_back(part->id());
    }
    setPartItr(std::move(sids), index_);
    index_ = length_ == 0 ? 0 : std::min(index_, length_ - 1);
    setPartItrIdx(sid);
    return length_;
}

const pb::PartsData* PartCursor::getPartItr(int step) {
    const std::vector<std::string> sids = browsedIds();
    if (sids.empty()) return nullptr;
    index_ += step;
    if (index_ >= std::ssize(sids)) {
        index_ = 0;
    } else if (index_ < 0) {
        index_ = static_cast<int>(sids.size()) - 1;
    }
    return PartsData::get().getPartByID(sids[index_]);
}

std::vector<std::string> PartCursor::browsedIds() const {
    if (sids_) return *sids_;
    std::vector<std::string> owned;
    for (const pb::PartsData& part : PartsData::get().getPartList()) owned.push_back(part.id());
    return owned;
}

}  // namespace zorvy
