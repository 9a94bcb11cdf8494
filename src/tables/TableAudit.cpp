/*
 * Checks the design tables against each other by reading their files afresh, not through the
 * loaded rows. Both entry points first collect the linked cells of the given tables; one then
 * looks each value up in the column its link points at, and the other formats picture names from
 * them. A reference can be resolved only if its target table is also in the given span.
 */
#include "tables/TableAudit.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "base/Resources.h"
#include "tables/CellReader.h"
#include "tables/Csv.h"
#include "tables/Reward.h"

namespace zorvy {
namespace {

using LinkedValue = CellReader::LinkedValue;

std::vector<csv::Record> recordsOf(const RowType& type) {
    const auto text = Resources::get().read(type.path());
    return text ? csv::parse(*text) : std::vector<csv::Record>();
}

std::vector<LinkedValue> linkedValuesOf(std::span<const TableEntry> tables) {
    std::vector<LinkedValue> values;
    std::vector<std::string> faults;  // reporting these is the loader's job
    for (const TableEntry& table : tables) {
        const std::vector<csv::Record> records = recordsOf(table.type);
        // A missing or empty file has no header record for the reader to be built on.
        if (records.empty()) continue;
        CellReader reader(table.type, records.front(), faults);
        for (const csv::Record& record : std::span(records).subspan(1)) {
            if (!reader.keyOf(record)) continue;
            for (LinkedValue& value : reader.linkedValues(record)) values.push_back(std::move(value));
        }
    }
    return values;
}

/// The cells of the columns that links point at, each column gathered once.
class Targets {
public:
    explicit Targets(std::span<const TableEntry> tables) : tables_(tables) {}

    /// An empty column name stands for the key.
    bool has(const std::string& table, const std::string& column, const std::string& value) {
        // An empty set is kept as well, so a missing table is searched for only once.
        const auto [place, isNew] = cells_.try_emplace({table, column});
        if (isNew) place->second = gather(table, column);
        return place->second.contains(value);
    }

private:
    std::set<std::string> gather(const std::string& name, const std::string& column) const {
        const auto table = std::ranges::find(tables_, name, [](const TableEntry& entry) { return entry.type.name(); });
        const auto records = table == tables_.end() ? std::vector<csv::Record>() : recordsOf(table->type);
        if (records.empty()) return {};

        const std::vector<std::string>& header = records.front().cells;
        // A header of id, name, quality puts quality at position 2. A name not in the header gives
        // the header's length, which rows of that width do not reach, so they add no value and
        // references to the column count as broken.
        const std::size_t position = column.empty() ? 0 : std::ranges::find(header, column) - header.begin();
        std::set<std::string> cells;
        for (const csv::Record& record : std::span(records).subspan(1)) {
            if (position < record.cells.size()) cells.insert(record.cells[position]);
        }
        return cells;
    }

    std::span<const TableEntry> tables_;
    std::map<std::pair<std::string, std::string>, std::set<std::string>> cells_;
};

const char* targetTableOf(const LinkedValue& linked) {
    switch (linked.link.kind) {
        case ColumnLink::Kind::Row: return linked.link.target;
        // The table depends on the reward kind read along with the value, not on the column alone.
        case ColumnLink::Kind::Reward: return tableOfRewardKind(static_cast<RewardKind>(linked.rewardKind));
        default: return nullptr;
    }
}

}  // namespace

std::vector<std::string> brokenReferences(std::span<const TableEntry> tables) {
    std::vector<std::string> broken;
    Targets targets(tables);
    for (const LinkedValue& linked : linkedValuesOf(tables)) {
        const char* table = targetTableOf(linked);
        if (table && !targets.has(table, linked.link.column ? linked.link.column : "", linked.value)) {
            broken.push_back(fmt::format("{}: {} is not in {}", linked.place, linked.value, table));
        }
    }
    return broken;
}

std::vector<NamedPicture> namedPictures(std::span<const TableEntry> tables) {
    std::vector<NamedPicture> pictures;
    std::set<std::string> seen;
    for (const LinkedValue& linked : linkedValuesOf(tables)) {
        if (linked.link.kind != ColumnLink::Kind::Picture) continue;
        std::string name = fmt::format(fmt::runtime(linked.link.target), linked.value);
        // Only the first cell to name a picture is recorded: "shipIcon_{}.png" with 101 gives
        // "shipIcon_101.png" once, however many rows use model 101.
        if (seen.insert(name).second) pictures.push_back({std::move(name), linked.place});
    }
    return pictures;
}

}  // namespace zorvy
