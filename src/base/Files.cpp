/*
 * Reads and writes whole files and checks or describes names and positions in them. A write goes
 * to a temporary file beside the target, which replaces the target only after its content has
 * reached the disk. Failures come back as values for the caller to handle.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

namespace zorvy {

namespace fs = std::filesystem;

namespace {

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        // A write may take only part of the content, so the loop goes on with the rest. An
        // interrupted one is tried again.
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

}  // namespace

Result<std::string> readFile(const fs::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || !fs::is_regular_file(path, error)) return Error{path.string() + ": cannot be read"};
    std::ostringstream content;
    // An empty file sets the stream's fail bit here, but `str()` still gives the right empty text.
    content << file.rdbuf();
    return std::move(content).str();
}

bool writeFileAtomically(const fs::path& path, std::string_view content) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // It has to be in the target's own folder, since a rename is atomic only within one file
    // system.
    const std::string temporary = path.string() + ".tmp";
    // O_NOFOLLOW makes the open fail if the temporary name is a link, instead of emptying the file
    // it leads to.
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) return false;
    // A file that a cut-off write or somebody else left there keeps its own permissions through O_TRUNC. Some file
    // systems know no permissions, and refuse the change; the content still goes in.
    (void)::fchmod(file, 0600);
    // Without the sync before the rename, a power cut could leave the new name with missing
    // content.
    const bool written = writeAll(file, content) && ::fdatasync(file) == 0;
    // `close` comes first in the condition, so that the file is closed even when writing failed.
    if (::close(file) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    fs::remove(temporary, error);
    return false;
}

bool isContainedPath(std::string_view name) {
    // The length 2 is given because the NUL would otherwise end the set after the backslash.
    if (name.empty() || name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    const fs::path path(name);
    return path.is_relative() &&
           std::none_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
}

std::string describePosition(std::string_view name, std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') + 1;
    return fmt::format("{}:{}:{}", name, std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1);
}

}  // namespace zorvy
