/*
 * Keeps a place in a list of ship ids and steps through it, looking the ship up afresh by id at
 * each step. The setters choose the list first and the ship second, since choosing a list also
 * sets the index.
 */
#include "model/fleet/TankCursor.h"

#include <algorithm>

#include "base/Log.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankInfo.h"

namespace zorvy {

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
    return browseAmong(tanks, sid);
}

const pb::TankData* TankCursor::getTankItr(const std::string& sid, int step) {
    if (length_ == 0) logWarning("getTankItr:: 没有坦克");
    setTankItrIdx(sid);
    index_ += step;
    // Overshooting lands on the opposite end, whatever the step's size: among five ships, index 4
    // plus 3 gives 0, and index 0 minus 1 gives 4.
    if (index_ >= length_) {
        index_ = 0;
    } else if (index_ < 0) {
        index_ = length_ - 1;
    }
    const std::vector<std::string> sids = browsedIds();
    // Catches the empty list, where wrapping cannot give a valid index.
    if (index_ < 0 || index_ >= std::ssize(sids)) return nullptr;
    return TankInfo::get().getTankByID(sids[index_]);
}

std::vector<std::string> TankCursor::ownedIds() const {
    return presentIds(TankInfo::get().getTankList());
}

}  // namespace zorvy
