#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Run.h"
#include "tools/sandbox/core/Messages.h"

namespace zorvy::sandbox {

/// All that the sandbox remembers: one message of each type, kept in one file.
class SavedState : public Service<SavedState> {
public:
    /// Reads the file if there is one. Without this call the state lives in memory only.
    std::optional<Error> open(std::filesystem::path file);
    /// Writes the file, if anything has changed.
    void save();
    bool isEmpty() const { return stored_.empty() && records_.empty(); }

    /// The one message of the prototype's type; empty at first.
    Message& record(const Message& prototype);

private:
    std::filesystem::path file_;
    /// What the file holds, by type name. It keeps the records that nothing has asked for yet.
    std::map<std::string, std::string> stored_;
    std::map<std::string, std::unique_ptr<Message>> records_;
};

/// The saved message of that type, to read and to change: `saved<pb::DseSupplyData>().set_goldcount(6);`
template <class Record>
Record& saved() {
    return static_cast<Record&>(SavedState::get().record(Record::default_instance()));
}

/// An id of five or more digits that nothing else has had.
std::string newId();

}  // namespace zorvy::sandbox
