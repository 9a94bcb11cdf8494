#pragma once

#include <filesystem>
#include <string_view>

namespace zorvy {

/// Whether writing a file of this name from outside stays inside the folder: it is relative, has no "..", and leads
/// through no link.
bool isSafeToWrite(const std::filesystem::path& folder, std::string_view name);

}  // namespace zorvy
