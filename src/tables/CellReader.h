// The row reader over the records of a CSV file. It is the loader's own; rows see a `RowReader`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/Column.h"
#include "tables/Csv.h"
#include "tables/LoadedTable.h"

namespace zorvy {

class CellReader final : public RowReader {
public:
    /// One value of a cell (a list has several) that points at something.
    struct LinkedValue {
        std::string place;  ///< "file:line: column name"
        ColumnLink link;
        std::string value;
        int rewardKind = 0;  ///< for a reward link
    };

    /// Matches the columns that the row struct declares with the file's header.
    CellReader(const RowType& type, const csv::Record& header, std::vector<std::string>& faults);

    /// The record's key; nothing, and a fault, when the record cannot be a row.
    std::optional<std::int64_t> keyOf(const csv::Record& record);
    void readRow(const csv::Record& record, void* place);
    void addFault(const csv::Record& record, std::string_view what);

    /// Reads a record only to list the values in it that point at something.
    std::vector<LinkedValue> linkedValues(const csv::Record& record);

    void beginColumn(const char* name, int number, const ColumnLink& link) override;
    void read(int& value) override;
    void read(std::int64_t& value) override;
    void read(double& value) override;
    void read(bool& value) override;
    void read(std::string& value) override;

private:
    struct Column {
        std::string name;
        int number;
        ColumnLink link;
        std::optional<std::size_t> cell;  ///< its place in the file, if it has one
    };

    struct OpenList {
        std::vector<std::string_view> elements;
        std::size_t next = 0;
    };

    bool isEmpty() const override { return text_.empty(); }
    void beginList() override;
    bool nextElement() override;

    void readAndDiscardRow();
    std::optional<std::size_t> cellNamed(std::string_view name) const;
    std::string place() const;
    template <class Number>
    void readNumber(Number& value, std::string_view expected);
    void noteLink();
    int rewardKindOf(const Column& column) const;

    RowType type_;
    std::string path_;
    const csv::Record& header_;
    std::vector<std::string>& faults_;
    std::vector<Column> columns_;

    const csv::Record* record_ = nullptr;  ///< null while the columns are being collected
    std::size_t columnsBegun_ = 0;
    std::string_view text_;  ///< the cell or list element that the next read takes
    std::vector<OpenList> lists_;
    std::vector<LinkedValue>* linked_ = nullptr;
};

}  // namespace zorvy
