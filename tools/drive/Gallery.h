#pragma once

#include <filesystem>
#include <optional>

#include "base/Result.h"

namespace zorvy::drive {

class Rig;

/// Saves a screenshot of the top screen to the folder, unless it has one of that screen with the same panels open.
std::optional<Error> addToGallery(Rig& rig, const std::filesystem::path& folder);

}  // namespace zorvy::drive
