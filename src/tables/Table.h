// The base of every design-table row: a struct derives from it, declares its columns, and so gains
// the look-ups over the CSV file of its own name. See "Tables" in docs/content.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <typeinfo>
#include <vector>

#include "base/Run.h"
#include "tables/Column.h"
#include "tables/LoadedTable.h"

namespace zorvy {

/// Ratios in tables are whole numbers in 1/10000, unless their column says otherwise.
inline constexpr double kRatioUnit = 10000;
/// The same, for integer arithmetic.
inline constexpr std::int64_t kRatioWhole = 10000;

/// The rows of one table in the current run, read from its file on first use.
template <class Row>
class TableOf : public LoadedTable, public Service<TableOf<Row>> {
public:
    TableOf() : LoadedTable(Row::rowType()) {}
};

template <class Row>
class Table {
public:
    /// The row whose first column is `key`, or null. Rows live as long as the run.
    static const Row* find(std::int64_t key) { return static_cast<const Row*>(loaded().find(key)); }

    /// For tables whose last row applies from there on: the row with the highest key not above
    /// `key`, or the first row for a key below all. Null only for a table without rows.
    static const Row* findOrLast(std::int64_t key) { return static_cast<const Row*>(loaded().findOrLast(key)); }

    /// The same as a reference, for tables that cannot be empty. One whose file is broken gives the blank row.
    static const Row& nearest(std::int64_t key) {
        const Row* row = findOrLast(key);
        return row ? *row : blank();
    }

    /// The row of the key, or else the blank row, for callers to whom a missing row is as good as an empty one.
    static const Row& findOrBlank(std::int64_t key) {
        const Row* row = find(key);
        return row ? *row : blank();
    }

    /// A row whose cells are all empty.
    static const Row& blank() { return *static_cast<const Row*>(loaded().blank()); }

    /// Every row, by ascending key.
    static std::span<const Row> all() {
        const LoadedTable& table = loaded();
        return {static_cast<const Row*>(table.rows()), table.size()};
    }

    /// The number of rows, which is not always the highest key.
    static int rowCount() { return static_cast<int>(loaded().size()); }

    /// The rows with this value in a column, by ascending key: `where(&Row::shopType, 2)`.
    template <class T>
    static std::vector<const Row*> where(T Row::*column, const std::type_identity_t<T>& value) {
        std::vector<const Row*> found;
        for (const Row& row : all()) {
            if (row.*column == value) {
                found.push_back(&row);
            }
        }
        return found;
    }

    /// The first of the rows that `where` gives, or null.
    template <class T>
    static const Row* firstWhere(T Row::*column, const std::type_identity_t<T>& value) {
        for (const Row& row : all()) {
            if (row.*column == value) {
                return &row;
            }
        }
        return nullptr;
    }

    static const LoadedTable& loaded() { return TableOf<Row>::get(); }

    static RowType rowType() { return {&typeid(Row), sizeof(Row), &construct, &destroy}; }

protected:
    template <class T>
    T readColumn(const char* name, const ColumnLink& link, int number = 0) {
        T value{};
        if (reader_) {
            reader_->beginColumn(name, number, link);
            reader_->read(value);
        }
        return value;
    }

    template <class T>
    std::vector<T> readSeries(const char* name, int count, const ColumnLink& link) {
        std::vector<T> series;
        for (int number = 1; number <= count; ++number) {
            series.push_back(readColumn<T>(name, link, number));
        }
        return series;
    }

private:
    // A row's fields initialise themselves from the reader, in the order of their declaration.
    static void construct(void* place, RowReader* reader) {
        Table base;
        base.reader_ = reader;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-braces"  // rows that share columns have a base in between
        Table* row = new (place) Row{base};
#pragma GCC diagnostic pop
        row->reader_ = nullptr;
    }

    static void destroy(void* row) {
        static_cast<Row*>(row)->~Row();
    }

    RowReader* reader_ = nullptr;  ///< set only while the row is being read
};

}  // namespace zorvy
