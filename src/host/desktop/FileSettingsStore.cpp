/*
 * Reads a JSON object of strings into values_ at start, and writes the whole map back whenever
 * onChanged() runs. Anything else in the file counts as damage.
 */
#include "host/desktop/FileSettingsStore.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"

namespace zorvy {

FileSettingsStore::FileSettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    if (!std::filesystem::exists(file_, error) || load()) return;
    // load() fills values_ as it goes, so a failure halfway leaves entries behind.
    values_.clear();
    const std::string aside = file_.string() + ".damaged";
    std::filesystem::rename(file_, aside, error);
    logWarning("{} is damaged; it was set aside as {}", file_.string(), aside);
}

bool FileSettingsStore::load() {
    const Result<std::string> text = readFile(file_);
    if (!text) return false;
    // With exceptions off, bad JSON gives a discarded value, which is no object.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return false;
    for (const auto& entry : json.items()) {
        if (!entry.value().is_string()) return false;
        values_[entry.key()] = entry.value().get<std::string>();
    }
    return true;
}

void FileSettingsStore::onChanged() {
    constexpr int kIndent = 1;
    // Without `replace`, invalid UTF-8 in a value would throw here.
    const std::string text =
        nlohmann::json(values_).dump(kIndent, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!writeFileAtomically(file_, text)) logError("cannot write {}", file_.string());
}

}  // namespace zorvy
