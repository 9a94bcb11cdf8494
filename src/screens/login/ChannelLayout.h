#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "core/Platform.h"

namespace zorvy {

/// The name of a layout that each edition of the game has its own copy of.
inline std::string channelLayout(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}/{}", folder, Platform::get().CHANNEL.value_or(Platform::kEditionChannel), name);
}

}  // namespace zorvy
