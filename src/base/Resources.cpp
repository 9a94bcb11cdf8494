/*
 * Looks names up in an ordered list of folders, where an earlier folder hides files of the same
 * name in later ones. A single lookup stops at the first match, while a listing merges all
 * folders.
 */
#include "base/Resources.h"

#include <set>

#include "base/Files.h"

namespace zorvy {

namespace fs = std::filesystem;

Resources::Resources() {
    std::error_code error;
    // Strips the program's name and its folder: /opt/game/bin/app gives /opt/game. If the link
    // cannot be read, the path is empty and the folders are relative to the working directory.
    const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    folders_ = {home / "res", home / "generated"};
}

void Resources::addFolder(fs::path folder) {
    // The folder added last is searched first.
    folders_.insert(folders_.begin(), std::move(folder));
}

std::optional<fs::path> Resources::find(std::string_view name) const {
    // Must come before the join, as an absolute name would replace the folder.
    if (!isContainedPath(name)) return std::nullopt;
    for (const fs::path& folder : folders_) {
        std::error_code error;
        if (fs::path path = folder / name; fs::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

Result<std::string> Resources::read(std::string_view name) const {
    const auto path = find(name);
    if (!path) return Error{std::string(name) + ": no such file"};
    return readFile(*path);
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) const {
    // The set sorts the names and keeps one of those found in several folders.
    std::set<std::string> names;
    for (const fs::path& root : folders_) {
        std::error_code error;
        // A missing folder sets `error` and is skipped; an error on the way ends only this root's
        // walk.
        for (fs::recursive_directory_iterator entry(root / folder, error), end; !error && entry != end;
             entry.increment(error)) {
            // Names are relative to the root, so they include `folder` and can be passed to
            // `find`.
            if (entry->path().extension() == extension) names.insert(entry->path().lexically_relative(root).string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace zorvy
