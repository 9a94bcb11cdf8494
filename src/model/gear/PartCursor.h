#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/fleet/IdCursor.h"

namespace pb {
class PartsData;
}

namespace zorvy {

/// Where a part screen was opened from, which decides the parts that its arrows step through.
enum class PartListSource { CurrentList = 0, Ship = 1, AllParts = 2 };

/// The part that the detail screens show, within the list that their two arrows step through. It wraps at both ends.
class PartCursor final : public IdCursor {
public:
    /// Browses these parts, or all owned ones.
    void setPartItr(std::optional<std::vector<std::string>> sids = {}, int index = 0) {
        browse(std::move(sids), index);
    }
    /// Moves to this part, if it is in the list.
    void setPartItrIdx(const std::string& sid) { moveTo(sid); }
    /// Starts at this part, or else at the first. Returns the length.
    int setPartItrWithFrom(PartListSource from, const std::string& sid);
    /// Starts at this part, or else as near to the current index as the list allows. Returns the length.
    int setPartItrWithList(const std::vector<const pb::PartsData*>& parts, const std::string& sid);

    /// Null for an empty list or a part since lost.
    const pb::PartsData* getPartItr(int step = 1);

    /// The length becomes the number of owned parts when those have changed since the list was set.
    void setLength(int length) { length_ = length; }

private:
    std::vector<std::string> ownedIds() const override;
};

}  // namespace zorvy
