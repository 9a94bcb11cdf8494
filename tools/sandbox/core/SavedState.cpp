/*
 * Keeps one live message per type and finds changes by comparing serialised bytes, so nobody has
 * to report a change. `open` loads raw bytes, `record` turns them into a message on first request,
 * `takeChanges` compares what was handed out, and `save` writes the file. `open` has to come
 * first, as a message that already exists is not loaded again.
 */
#include "tools/sandbox/core/SavedState.h"

#include "base/Files.h"
#include "base/Log.h"
#include "tools/sandbox/save/core.pb.h"

namespace zorvy::sandbox {

std::optional<Error> SavedState::open(std::filesystem::path file) {
    if (std::error_code ignored; std::filesystem::exists(file, ignored)) {
        const Result<std::string> bytes = readFile(file);
        if (!bytes) return bytes.error();
        save::File content;
        if (!content.ParseFromString(*bytes)) return Error{file.string() + ": damaged; delete it to start afresh"};
        for (const auto& entry : content.records()) stored_[entry.first] = entry.second;
    }
    // Set last, so that after a failed first `open` there is no path and `save` does not overwrite
    // the damaged file.
    file_ = std::move(file);
    return std::nullopt;
}

std::set<const Message*> SavedState::takeChanges() {
    std::set<const Message*> changed;
    for (Message* record : touched_) {
        std::string bytes = toBytes(*record);
        std::string& before = compared_[record];
        if (bytes == before) continue;
        // The new bytes become the baseline, so a change is reported once. `unsaved_` remembers it
        // for a `save` that comes later.
        before = std::move(bytes);
        changed.insert(record);
        unsaved_ = true;
    }
    return changed;
}

void SavedState::save() {
    takeChanges();
    touched_.clear();
    if (file_.empty() || !std::exchange(unsaved_, false)) return;

    // Starts from the old content, which keeps records nobody has asked for.
    std::map<std::string, std::string> current = stored_;
    for (const auto& [name, record] : records_) current[name] = compared_[record.get()];
    save::File content;
    content.mutable_records()->insert(current.begin(), current.end());
    if (writeFileAtomically(file_, toBytes(content))) {
        // Replaced after a successful write; otherwise `unsaved_` is set again and the next `save`
        // retries.
        stored_ = std::move(current);
    } else {
        unsaved_ = true;
        logError("sandbox: {} cannot be written", file_.string());
    }
}

Message& SavedState::record(const Message& prototype) {
    const std::string& name = prototype.GetDescriptor()->full_name();
    std::unique_ptr<Message>& record = records_[name];
    if (!record) {
        record.reset(prototype.New());
        if (const auto found = stored_.find(name); found != stored_.end()) {
            record->ParsePartialFromString(found->second);
            // Starting from the file's bytes keeps mere loading from counting as a change.
            compared_[record.get()] = found->second;
        } else {
            compared_[record.get()] = {};
        }
    }
    touched_.insert(record.get());
    if (noting_) noting_->records.insert(record.get());
    return *record;
}

// Notings nest: the inner one receives the records until its destructor puts the outer one back.
SavedState::Noting::Noting(Reads& reads) : outer_(std::exchange(SavedState::get().noting_, &reads)) {}

SavedState::Noting::~Noting() {
    SavedState::get().noting_ = outer_;
}

void SavedState::noteClock() {
    if (noting_) noting_->clock = true;
}

std::string newId() {
    auto& counters = saved<save::Counters>();
    // The counter is itself a saved record, so numbering continues after a restart.
    counters.set_last_id(counters.last_id() + 1);
    return std::to_string(counters.last_id());
}

}  // namespace zorvy::sandbox
