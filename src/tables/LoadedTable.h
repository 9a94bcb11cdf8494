// The rows of one design table, held without their type so that the loader is compiled only once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace zorvy {

class RowReader;

/// What the loader must know of a row struct.
struct RowType {
    const std::type_info* type;
    std::size_t size;
    void (*construct)(void* place, RowReader* reader);  ///< without a reader, every cell is empty
    void (*destroy)(void* row);

    /// The struct's name without its namespaces, which is also the table's name.
    std::string name() const;
    /// The table's file among the resources.
    std::string path() const;
};

class LoadedTable {
public:
    /// Reads the table's file. Each fault in it is reported as a programming error.
    explicit LoadedTable(const RowType& type);
    /// Reads a text. Faults are only collected.
    LoadedTable(const RowType& type, std::string_view csv);
    ~LoadedTable();

    LoadedTable(const LoadedTable&) = delete;
    LoadedTable& operator=(const LoadedTable&) = delete;

    const void* find(std::int64_t key) const;
    const void* findOrLast(std::int64_t key) const;
    const void* blank() const { return blank_.data(); }
    const void* rows() const { return storage_.data(); }
    std::size_t size() const { return keys_.size(); }

    /// What was wrong with the file, as "file:line: ...". A bad cell reads as an empty one, and a
    /// row without a key of its own is left out.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    void parse(std::string_view csv);
    const void* rowAt(std::size_t index) const { return &storage_[index * type_.size]; }

    RowType type_;
    std::vector<std::int64_t> keys_;  ///< ascending, parallel to the rows
    std::vector<std::byte> storage_;
    std::vector<std::byte> blank_;
    std::vector<std::string> faults_;
};

}  // namespace zorvy
