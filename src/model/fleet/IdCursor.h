#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/fleet/OwnedId.h"

namespace zorvy {

/// A place in a list of owned ids that the two arrows of a detail screen step through: a list that was given, or else
/// all that the player owns, as they are at each step. What a step does at the ends is the deriving cursor's.
class IdCursor {
public:
    /// As counted when the list was set.
    int length() const { return length_; }

protected:
    ~IdCursor() = default;

    /// Browses these ids, or all owned ones.
    void browse(std::optional<std::vector<std::string>> sids, int index);
    /// Moves to this id, if it is in the list.
    void moveTo(const std::string& sid);
    /// Browses the present ids of these, from this one or else from as near to the current index as the list allows.
    /// Returns the length.
    template <class Item>
    int browseAmong(const std::vector<const Item*>& items, const std::string& sid) {
        return browseFrom(presentIds(items), sid);
    }
    template <class Item>
    static std::vector<std::string> presentIds(const std::vector<const Item*>& items) {
        std::vector<std::string> sids;
        for (const Item* item : items) {
            if (item && isPresentId(item->id())) sids.push_back(item->id());
        }
        return sids;
    }

    std::vector<std::string> browsedIds() const { return sids_ ? *sids_ : ownedIds(); }
    virtual std::vector<std::string> ownedIds() const = 0;

    /// Absent: the owned ones, as they are at each step.
    std::optional<std::vector<std::string>> sids_ = std::vector<std::string>{};
    int index_ = -1;
    int length_ = 0;

private:
    int browseFrom(std::vector<std::string> sids, const std::string& sid);
};

}  // namespace zorvy
