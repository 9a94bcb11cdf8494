// How a row struct declares its columns, and the reader that fills them from a table's cells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

/// Declares a field of a row struct that is filled from the column of the same name.
/// A third argument says what the cells point at: refersTo(), picture() or rewardIdOf().
#define COLUMN(Type, name, ...) Type name = this->template readColumn<Type>(#name, {__VA_ARGS__})

/// The same, for a column whose name cannot be a field's ("class").
#define COLUMN_AS(Type, name, header, ...) Type name = this->template readColumn<Type>(header, {__VA_ARGS__})

/// Declares a vector of `count` elements, filled from the columns `name`1 to `name``count`.
#define COLUMN_SERIES(Type, name, count, ...) \
    std::vector<Type> name = this->template readSeries<Type>(#name, count, {__VA_ARGS__})

namespace zorvy {

/// What a column's cells point at. Empty cells, 0 and negative numbers point at nothing.
struct ColumnLink {
    enum class Kind { None, Row, Picture, Reward };

    Kind kind = Kind::None;
    const char* target = nullptr;  ///< the table, the picture pattern or the reward-kind column
    const char* column = nullptr;  ///< the target table's column; null for its key
};

/// The cells are keys of another table, or values of one of its columns (a gift group's `id`).
constexpr ColumnLink refersTo(const char* table, const char* column = nullptr) {
    return {ColumnLink::Kind::Row, table, column};
}

/// The cells name pictures; "{}" in the pattern stands for the cell ("shipIcon_{}").
/// A row that has a column of this name writes `zorvy::picture()`.
constexpr ColumnLink picture(const char* pattern = "{}") {
    return {ColumnLink::Kind::Picture, pattern};
}

/// The cells are the ids of rewards whose `RewardKind` stands in another column of the row.
/// For a series, name the series: "type" pairs `item3` with `type3`.
constexpr ColumnLink rewardIdOf(const char* kindColumn) {
    return {ColumnLink::Kind::Reward, kindColumn};
}

/// Hands a row struct its cells, one column after another in the order of their declaration.
class RowReader {
public:
    virtual ~RowReader() = default;

    /// Moves to the next column; `number` counts from 1 in a series and is 0 elsewhere.
    virtual void beginColumn(const char* name, int number, const ColumnLink& link) = 0;

    virtual void read(int& value) = 0;
    virtual void read(std::int64_t& value) = 0;
    virtual void read(double& value) = 0;
    virtual void read(bool& value) = 0;
    virtual void read(std::string& value) = 0;

    template <class Enum>
    requires std::is_enum_v<Enum>
    void read(Enum& value) {
        int number = 0;
        read(number);
        value = static_cast<Enum>(number);
    }

    template <class T>
    void read(std::optional<T>& value) {
        if (!isEmpty()) {
            read(value.emplace());
        }
    }

    template <class T>
    void read(std::vector<T>& list) {
        beginList();
        while (nextElement()) {
            T element{};
            read(element);
            list.push_back(std::move(element));
        }
    }

private:
    virtual bool isEmpty() const = 0;
    virtual void beginList() = 0;
    /// Moves to the next element of the innermost list, or leaves that list and returns false.
    virtual bool nextElement() = 0;
};

}  // namespace zorvy
