#pragma once

#include <filesystem>

#include "host/SettingsStore.h"

namespace zorvy {

/// Keeps the settings in one owner-only JSON file, which is replaced whole on every change.
class FileSettingsStore final : public SettingsStore {
public:
    /// A damaged file is renamed to "<file>.damaged", and the store starts empty.
    explicit FileSettingsStore(std::filesystem::path file);

private:
    bool load();
    void onChanged() override;

    std::filesystem::path file_;
};

}  // namespace zorvy
