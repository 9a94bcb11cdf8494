/*
 * Makes the client's data folder when it is missing, and works out its default place from the
 * environment.
 */
#include "host/desktop/FolderStorage.h"

#include <cstdlib>

#include "base/Log.h"

namespace zorvy {

namespace {
std::filesystem::path pathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
}  // namespace

FolderStorage::FolderStorage(const std::filesystem::path& folder) : folder_(folder) {
    std::error_code error;
    // True only if the folder was made just now, so one that already exists keeps its permissions.
    if (std::filesystem::create_directories(folder_, error)) {
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, error);
    }
    if (error) logError("cannot make {}: {}", folder_.string(), error.message());
}

std::filesystem::path FolderStorage::defaultFolder() {
    const std::filesystem::path dataHome = pathFromEnvironment("XDG_DATA_HOME");
    // A relative or unset XDG_DATA_HOME is passed over.
    return (dataHome.is_absolute() ? dataHome : pathFromEnvironment("HOME") / ".local/share") / "zorvy";
}

}  // namespace zorvy
