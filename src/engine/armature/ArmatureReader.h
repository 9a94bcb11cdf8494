#pragma once

// Reads a JSON skeleton file; docs/content.md describes the form.

#include <string_view>

#include "base/Result.h"
#include "engine/armature/ArmatureData.h"

namespace zorvy {

/// `file` is only for the error, which gives the line and column, or the path of the offending value.
Result<ArmatureFile> readArmatureFile(std::string_view file, std::string_view text);

}  // namespace zorvy
