#pragma once

// Reading and writing whole files.

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace zorvy {

Result<std::string> readFile(const std::filesystem::path& path);

/// Writes an owner-only file and its folders, so that a kill at any moment leaves either the old or the new content.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& path, std::string_view content);

/// Whether a name from outside stays inside the folder that it is joined to: not empty, not absolute and without "..".
bool isContainedPath(std::string_view name);

/// "name:line:column" of a byte in a file's text, for error messages.
std::string describePosition(std::string_view name, std::string_view text, std::size_t offset);

}  // namespace zorvy
