/*
 * Keeps the browsed list, the index and the counted length in step when the list or the current id
 * changes.
 */
#include "model/fleet/IdCursor.h"

#include <algorithm>

#include "core/Utils.h"

namespace zorvy {

void IdCursor::browse(std::optional<std::vector<std::string>> sids, int index) {
    sids_ = std::move(sids);
    index_ = index;
    length_ = static_cast<int>(browsedIds().size());
}

void IdCursor::moveTo(const std::string& sid) {
    if (const auto found = indexOf(browsedIds(), sid)) index_ = static_cast<int>(*found);
}

int IdCursor::browseFrom(std::vector<std::string> sids, const std::string& sid) {
    browse(std::move(sids), index_);
    // With three ids an index of 5 becomes 2, while -1 stays -1 unless moveTo finds the id.
    index_ = length_ == 0 ? 0 : std::min(index_, length_ - 1);
    moveTo(sid);
    return length_;
}

}  // namespace zorvy
