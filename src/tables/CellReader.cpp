/*
 * Turns CSV records into row structs and collects faults as text instead of stopping at the first
 * one. Building a row drives the reading: each field calls `beginColumn`, which puts its cell in
 * `text_`, then a `read` that converts it. The constructor runs this once without a record to
 * learn the columns. After that a record goes through `keyOf` first, because `readRow` and
 * `linkedValues` index its cells by header position without checking the count.
 */
#include "tables/CellReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace zorvy {
namespace {

// The whole text must be the number: "12a", " 12" and a value out of range for the type all give
// nothing.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

std::string numbered(const char* name, int number) {
    return number == 0 ? name : name + std::to_string(number);
}

}  // namespace

// The header and the fault list are held by reference, so both must outlive the reader.
CellReader::CellReader(const RowType& type, const csv::Record& header, std::vector<std::string>& faults)
    : type_(type), path_(type.path()), header_(header), faults_(faults) {
    readAndDiscardRow();
    for (const Column& column : columns_) {
        if (!column.cell) {
            addFault(header, fmt::format("column {} is missing", column.name));
        }
    }
    // `cellNamed` finds the first cell of a name, so a second cell with that name matches no
    // column and is reported here.
    for (std::size_t cell = 0; cell < header.cells.size(); ++cell) {
        if (std::ranges::none_of(columns_, [&](const Column& c) { return c.cell == cell; })) {
            addFault(header, fmt::format("column {} is unknown or repeated", header.cells[cell]));
        }
    }
}

std::optional<std::int64_t> CellReader::keyOf(const csv::Record& record) {
    if (record.unclosedQuote) {
        addFault(record, "a quote is never closed");
        return std::nullopt;
    }
    if (record.cells.size() != header_.cells.size()) {
        addFault(record, fmt::format("{} cells under {} columns", record.cells.size(), header_.cells.size()));
        return std::nullopt;
    }
    const auto key = parseNumber<std::int64_t>(record.cells.front());
    if (!key) {
        addFault(record, fmt::format("column {}: the key \"{}\" is not a whole number", header_.cells.front(),
                                     record.cells.front()));
    }
    return key;
}

void CellReader::readRow(const csv::Record& record, void* place) {
    record_ = &record;
    // Fields are read in the same order on each pass, so this count alone tells which column is
    // current.
    columnsBegun_ = 0;
    type_.construct(place, this);
}

void CellReader::addFault(const csv::Record& record, std::string_view what) {
    faults_.push_back(fmt::format("{}:{}: {}", path_, record.line, what));
}

std::vector<CellReader::LinkedValue> CellReader::linkedValues(const csv::Record& record) {
    std::vector<LinkedValue> values;
    record_ = &record;
    linked_ = &values;
    readAndDiscardRow();
    // `values` is local; a later `readRow` must not note links into it.
    linked_ = nullptr;
    return values;
}

void CellReader::beginColumn(const char* name, int number, const ColumnLink& link) {
    if (!record_) {
        const std::string fullName = numbered(name, number);
        columns_.push_back({fullName, number, link, cellNamed(fullName)});
    }
    const Column& column = columns_[columnsBegun_++];
    text_ = record_ && column.cell ? record_->cells[*column.cell] : std::string_view();
}

void CellReader::read(int& value) {
    readNumber(value, "a 32-bit whole number");
}

void CellReader::read(std::int64_t& value) {
    readNumber(value, "a whole number");
}

void CellReader::read(double& value) {
    readNumber(value, "a number");
}

void CellReader::read(bool& value) {
    value = text_ == "1";
    if (!value && !text_.empty() && text_ != "0") {
        faults_.push_back(fmt::format("{}: \"{}\" is neither 0 nor 1", place(), text_));
    }
}

void CellReader::read(std::string& value) {
    value = csv::unescape(text_);
    noteLink();
}

void CellReader::beginList() {
    // A list inside a list splits one element of the outer list, hence the other separator.
    const char separator = lists_.empty() ? csv::kListSeparator : csv::kInnerListSeparator;
    lists_.push_back({csv::split(text_, separator)});
}

bool CellReader::nextElement() {
    OpenList& list = lists_.back();
    if (list.next == list.elements.size()) {
        // Closing the list here lets the next column start again with the outer separator.
        lists_.pop_back();
        return false;
    }
    text_ = list.elements[list.next++];
    return true;
}

void CellReader::readAndDiscardRow() {
    std::vector<std::byte> row(type_.size);
    columnsBegun_ = 0;
    type_.construct(row.data(), this);
    // The row was built in raw bytes, so its strings and vectors are freed only by this call.
    type_.destroy(row.data());
}

std::optional<std::size_t> CellReader::cellNamed(std::string_view name) const {
    const auto found = std::ranges::find(header_.cells, name);
    if (found == header_.cells.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - header_.cells.begin());
}

// Needs a current record. While the columns are collected there is none, but `text_` is empty then
// and no read reports a fault or a link.
std::string CellReader::place() const {
    return fmt::format("{}:{}: column {}", path_, record_->line, columns_[columnsBegun_ - 1].name);
}

template <class Number>
void CellReader::readNumber(Number& value, std::string_view expected) {
    if (text_.empty()) {
        // An empty cell is no fault and leaves the value as the caller set it.
        return;
    }
    if (const auto number = parseNumber<Number>(text_)) {
        value = *number;
        noteLink();
    } else {
        faults_.push_back(fmt::format("{}: \"{}\" is not {}", place(), text_, expected));
    }
}

void CellReader::noteLink() {
    // Text that is no number, such as a picture name, counts as 1 and passes; "0" and "-1" do not.
    if (!linked_ || text_.empty() || parseNumber<std::int64_t>(text_).value_or(1) <= 0) {
        return;
    }
    const Column& column = columns_[columnsBegun_ - 1];
    if (column.link.kind != ColumnLink::Kind::None) {
        linked_->push_back({place(), column.link, csv::unescape(text_), rewardKindOf(column)});
    }
}

int CellReader::rewardKindOf(const Column& column) const {
    if (column.link.kind != ColumnLink::Kind::Reward) {
        return 0;
    }
    const auto cell = cellNamed(numbered(column.link.target, column.number));
    if (!cell) {
        return 0;
    }
    // A list of ids stands beside a list of kinds, or beside one kind for all of them.
    const auto kinds = csv::split(record_->cells[*cell], csv::kListSeparator);
    // `next` is already past the current element: at the third id it is 3, so the position is 2.
    const std::size_t position = lists_.empty() || kinds.size() == 1 ? 0 : lists_.front().next - 1;
    return position < kinds.size() ? parseNumber<int>(kinds[position]).value_or(0) : 0;
}

}  // namespace zorvy
