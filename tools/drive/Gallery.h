#pragma once

#include <filesystem>
#include <optional>

#include "base/Result.h"

namespace zorvy::drive {

class Rig;

/// Saves a screenshot of the top screen to the folder, unless it has one of that screen with the same panels open. The
/// first time that a journey comes to a screen, it lets the screen come in whole, and the toasts stand, first.
std::optional<Error> addToGallery(Rig& rig, const std::filesystem::path& folder);

}  // namespace zorvy::drive
