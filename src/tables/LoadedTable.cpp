/*
 * Loads a table's CSV into raw bytes, one row per distinct key in ascending order, so that lookups
 * are binary searches. Construction makes the blank row first, then parses; faults are collected
 * and don't stop the load. Byte vectors know nothing of the row type, so the destructor destroys
 * each row through `type_`.
 */
#include "tables/LoadedTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <span>

#include "base/Log.h"
#include "base/Resources.h"
#include "base/TypeName.h"
#include "tables/CellReader.h"
#include "tables/Csv.h"

namespace zorvy {

std::string RowType::name() const {
    return typeName(*type);
}

std::string RowType::path() const {
    return fmt::format("tables/{}.csv", name());
}

LoadedTable::LoadedTable(const RowType& type) : type_(type), blank_(type.size) {
    type_.construct(blank_.data(), nullptr);
    if (const auto text = Resources::get().read(type.path())) {
        parse(*text);
    } else {
        faults_.push_back(text.error().message);
    }
    for (const std::string& fault : faults_) programmingError("{}", fault);
}

LoadedTable::LoadedTable(const RowType& type, std::string_view csv) : type_(type), blank_(type.size) {
    type_.construct(blank_.data(), nullptr);
    parse(csv);
}

LoadedTable::~LoadedTable() {
    type_.destroy(blank_.data());
    for (std::size_t index = 0; index < size(); ++index) type_.destroy(&storage_[index * type_.size]);
}

const void* LoadedTable::find(std::int64_t key) const {
    const auto found = std::lower_bound(keys_.begin(), keys_.end(), key);
    return found != keys_.end() && *found == key ? rowAt(found - keys_.begin()) : nullptr;
}

// Falls back to the nearest key below, or to the first row if there is none: with keys 1, 5 and
// 10, 7 finds 5, 0 finds 1 and 99 finds 10.
const void* LoadedTable::findOrLast(std::int64_t key) const {
    if (keys_.empty()) return nullptr;
    const auto above = std::upper_bound(keys_.begin(), keys_.end(), key);
    return rowAt(above == keys_.begin() ? 0 : above - keys_.begin() - 1);
}

void LoadedTable::parse(std::string_view text) {
    const std::vector<csv::Record> records = csv::parse(text);
    if (records.empty()) {
        faults_.push_back(fmt::format("{}: the file is empty", type_.path()));
        return;
    }

    CellReader reader(type_, records.front(), faults_);
    std::map<std::int64_t, const csv::Record*> recordsByKey;
    for (const csv::Record& record : std::span(records).subspan(1)) {
        const auto key = reader.keyOf(record);
        // `emplace` keeps the earlier record when a key repeats.
        if (key && !recordsByKey.emplace(*key, &record).second) {
            reader.addFault(record, fmt::format("the key {} is used twice", *key));
        }
    }

    // Sized once, before any row is built: growing later would move live rows as plain bytes.
    storage_.resize(recordsByKey.size() * type_.size);
    for (const auto& [key, record] : recordsByKey) {
        reader.readRow(*record, &storage_[keys_.size() * type_.size]);
        // Pushed after the read, because `keys_.size()` is also the index of the row being filled.
        keys_.push_back(key);
    }
}

}  // namespace zorvy
