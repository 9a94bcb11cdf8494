#pragma once

// Lists of records that have a text `id`, such as ships, parts and mails.

#include <google/protobuf/repeated_field.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "tools/sandbox/core/Holdings.h"

namespace zorvy::sandbox {

template <class Record>
using List = google::protobuf::RepeatedPtrField<Record>;

/// Marks an empty place or slot.
inline constexpr char kNoId[] = "0";

/// Null without such a record.
template <class Records>
auto* findById(Records& list, std::string_view id) {
    const auto found = std::find_if(list.begin(), list.end(), [id](const auto& record) { return record.id() == id; });
    return found == list.end() ? nullptr : &*found;
}

/// False without such a record.
template <class Record>
bool eraseById(List<Record>& list, std::string_view id) {
    const auto found = std::find_if(list.begin(), list.end(), [id](const Record& record) { return record.id() == id; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class Record>
struct ListChanges {
    ListChanges(const List<Record>& before, const List<Record>& now) {
        for (const Record& record : now) {
            const Record* old = findById(before, record.id());
            if (!old) {
                *added.Add() = record;
            } else if (toBytes(*old) != toBytes(record)) {
                *changed.Add() = record;
            }
        }
        for (const Record& record : before) {
            if (findById(now, record.id())) continue;
            *removed.Add() = record;
            *removedIds.Add() = record.id();
        }
    }

    List<Record> added;
    List<Record> changed;
    List<Record> removed;
    List<std::string> removedIds;
};

/// Has a reward of that kind make its records with `add`, one for each of its count.
template <class Record, class Add>
void keepAsRecords(RewardKind kind, List<Record>& (*list)(), std::int32_t (Record::*templateId)() const, Add add) {
    const auto count = [list, templateId](int id) {
        return std::count_if(list().begin(), list().end(),
                             [&](const Record& record) { return (record.*templateId)() == id; });
    };
    const auto addSeveral = [add](int id, std::int64_t change) {
        if (change < 0) programmingError("sandbox: a {} cannot be paid with", Record::descriptor()->name());
        for (; change > 0; --change) add(id);
    };
    keep(kind, {count, addSeveral});
}

}  // namespace zorvy::sandbox
