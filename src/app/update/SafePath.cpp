/*
 * Adds to the check of the name's text a walk over the disk that looks for links at each level.
 */
#include "app/update/SafePath.h"

#include "base/Files.h"

namespace zorvy {

bool isSafeToWrite(const std::filesystem::path& folder, std::string_view name) {
    if (!isContainedPath(name)) return false;
    std::filesystem::path path = folder;
    for (const std::filesystem::path& part : std::filesystem::path(name)) {
        std::error_code ignored;
        // `path` grows by one part per round, so a link in the middle is found too. A part that
        // does not exist yet is no link and passes. The folder itself is not tested.
        if (part.empty() || part == "." || std::filesystem::is_symlink(path /= part, ignored)) return false;
    }
    return true;
}

}  // namespace zorvy
