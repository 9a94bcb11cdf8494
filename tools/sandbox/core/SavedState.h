#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/Run.h"
#include "tools/sandbox/core/Messages.h"

namespace zorvy::sandbox {

/// What a piece of work read: the records it was handed, and whether it asked the time.
struct Reads {
    std::set<const Message*> records;
    bool clock = false;
};

/// All that the sandbox remembers: one message of each type, kept in one file.
class SavedState : public Service<SavedState> {
public:
    /// Reads the file if there is one. Without this call the state lives in memory only.
    std::optional<Error> open(std::filesystem::path file);
    /// Writes the file, if anything has changed, and ends a piece of work: only the records handed out after it are
    /// compared again.
    void save();
    bool isEmpty() const { return stored_.empty() && records_.empty(); }

    /// The one message of the prototype's type; empty at first. Whoever is handed it may change it.
    Message& record(const Message& prototype);

    /// The records whose content differs from that at the last call. Only those handed out since the last save are
    /// compared, so the cost follows what a piece of work touched rather than all that is saved.
    std::set<const Message*> takeChanges();

    /// While it lives, the records handed out and the readings of the clock are noted.
    class Noting {
    public:
        explicit Noting(Reads& reads);
        ~Noting();
        Noting(const Noting&) = delete;
        Noting& operator=(const Noting&) = delete;

    private:
        Reads* outer_;
    };
    void noteClock();

private:
    std::filesystem::path file_;
    /// What the file holds, by type name. It keeps the records that nothing has asked for yet.
    std::map<std::string, std::string> stored_;
    std::map<std::string, std::unique_ptr<Message>> records_;
    /// Each record's content when it was last compared.
    std::map<const Message*, std::string> compared_;
    /// The records handed out since the last save.
    std::set<Message*> touched_;
    bool unsaved_ = false;
    Reads* noting_ = nullptr;
};

/// The saved message of that type, to read and to change: `saved<pb::DseSupplyData>().set_goldcount(6);`
template <class Record>
Record& saved() {
    return static_cast<Record&>(SavedState::get().record(Record::default_instance()));
}

/// An id of five or more digits that nothing else has had.
std::string newId();

}  // namespace zorvy::sandbox
