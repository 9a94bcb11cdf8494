#include "model/fleet/TankCursor.h"

#include <algorithm>

#include "base/Log.h"
#include "core/Utils.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankInfo.h"

namespace zorvy {
namespace {

std::vector<std::string> idsOf(const std::vector<const pb::TankData*>& tanks) {
    std::vector<std::string> sids;
    for (const pb::TankData* tank : tanks) {
        if (tank && isPresentId(tank->id())) sids.push_back(tank->id());
    }
    return sids;
}

}  // namespace

void TankCursor::setTankItr(std::optional<std::vector<std::string>> sids, int index) {
    sids_ = std::move(sids);
    index_ = index;
    length_ = static_cast<int>(browsedIds().size());
}

void TankCursor::setTankItrIdx(const std::string& sid) {
    if (const auto found = indexOf(browsedIds(), sid)) index_ = static_cast<int>(*found);
}

int TankCursor::setTankItrWithFrom(ShipListSource from, const std::string& sid) {
    if (from == ShipListSource::BattleLine) {
        sids_ = BattleTankListData::get().GetData();
        std::erase_if(*sids_, [](const std::string& id) { return !isPresentId(id); });
    }
    setTankItr(sids_);
    setTankItrIdx(sid);
    return length_;
}

int TankCursor::setTankItrWithList(const std::vector<const pb::TankData*>& tanks, const std::string& sid) {
    setTankItr(idsOf(tanks), index_);
    index_ = length_ == 0 ? 0 : std::min(index_, length_ - 1);
    setTankItrIdx(sid);
    return length_;
}

const pb::TankData* TankCursor::getTankItr(const std::string& sid, int step) {
    if (length_ == 0) logWarning("getTankItr:: 没有坦克");
    setTankItrIdx(sid);
    index_ += step;
    if (index_ >= length_) {
        index_ = 0;
    } else if (index_ < 0) {
        index_ = length_ - 1;
    }
    const std::vector<std::string> sids = browsedIds();
    if (index_ < 0 || index_ >= std::ssize(sids)) return nullptr;
    return TankInfo::get().getTankByID(sids[index_]);
}

std::vector<std::string> TankCursor::browsedIds() const {
    return sids_ ? *sids_ : idsOf(TankInfo::get().getTankList());
}

}  // namespace zorvy
