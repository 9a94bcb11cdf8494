#pragma once

#include <filesystem>

#include "host/Storage.h"

namespace zorvy {

/// Keeps everything that the client writes in one folder.
class FolderStorage final : public Storage {
public:
    explicit FolderStorage(const std::filesystem::path& folder);

    /// "zorvy" in $XDG_DATA_HOME, or else in ~/.local/share.
    static std::filesystem::path defaultFolder();

    std::filesystem::path writableFolder() override { return folder_; }
    std::filesystem::path externalFolder() override { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace zorvy
