#pragma once

// The device's key-value store for what the client remembers between runs.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/Run.h"

namespace zorvy {

/// Every value is kept as text, so a key may be read as another type than it was written. This class keeps the values
/// in memory; a host derives from it to put them on disk.
class SettingsStore : public Service<SettingsStore> {
public:
    virtual ~SettingsStore() = default;

    bool contains(std::string_view key) const { return values_.contains(key); }

    /// The fallback stands for a missing value, and for one that is not of the type asked for.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t getInteger(std::string_view key, std::int64_t fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string_view value);
    void setInteger(std::string_view key, std::int64_t value);
    void setBool(std::string_view key, bool value);
    void remove(std::string_view key);

protected:
    virtual void onChanged() {}

    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace zorvy
