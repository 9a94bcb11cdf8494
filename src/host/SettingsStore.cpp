/*
 * Keeps settings as text in one map: the typed setters write through setString(), and the typed
 * getters parse what getString() returns. onChanged() follows only real changes, so a host isn't
 * told of a write that alters nothing.
 */
#include "host/SettingsStore.h"

#include <charconv>

namespace zorvy {

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : std::string(fallback);
}

std::int64_t SettingsStore::getInteger(std::string_view key, std::int64_t fallback) const {
    const std::string text = getString(key);
    const char* const end = text.data() + text.size();
    std::int64_t value = 0;
    const auto parsed = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12abc" parses as 12 but stops before the end, so it gives
    // the fallback, as does a number too large for 64 bits.
    return parsed.ec == std::errc() && parsed.ptr == end ? value : fallback;
}

bool SettingsStore::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    if (text == "true") return true;
    if (text == "false") return false;
    return fallback;
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // A new key is reported even when its value is empty.
    if (!added && entry->second == value) return;
    entry->second = value;
    onChanged();
}

void SettingsStore::setInteger(std::string_view key, std::int64_t value) {
    setString(key, std::to_string(value));
}

void SettingsStore::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void SettingsStore::remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) onChanged();
}

}  // namespace zorvy
