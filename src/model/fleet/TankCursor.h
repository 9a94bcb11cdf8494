#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/fleet/IdCursor.h"

namespace pb {
class TankData;
}

namespace zorvy {

/// Where a ship screen was opened from, which decides the ships that its arrows step through.
enum class ShipListSource { BattleLine = 1, CurrentList = 2 };

/// The ship that the detail screens show, within the list that their two arrows step through. It wraps at both ends.
class TankCursor final : public IdCursor {
public:
    /// Browses these ships, or all owned ones.
    void setTankItr(std::optional<std::vector<std::string>> sids = {}, int index = 0) {
        browse(std::move(sids), index);
    }
    /// Moves to this ship, if it is in the list.
    void setTankItrIdx(const std::string& sid) { moveTo(sid); }
    /// Starts at this ship, or else at the first. Returns the length.
    int setTankItrWithFrom(ShipListSource from, const std::string& sid);
    /// Starts at this ship, or else as near to the current index as the list allows. Returns the length.
    int setTankItrWithList(const std::vector<const pb::TankData*>& tanks, const std::string& sid);

    /// Steps from this ship, or from the current one when `sid` is empty. Null for an empty list or a ship since lost.
    const pb::TankData* getTankItr(const std::string& sid = {}, int step = 1);

private:
    std::vector<std::string> ownedIds() const override;
};

}  // namespace zorvy
