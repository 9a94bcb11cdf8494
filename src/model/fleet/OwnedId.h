// The unique ids that the server gives to owned ships, parts, medals, commanders and crews.
#pragma once

#include <string_view>

namespace zorvy {

/// Marks an empty position or slot.
inline constexpr char kNoId[] = "0";

/// False for "0" and the empty text.
constexpr bool isPresentId(std::string_view uniqueId) {
    return uniqueId.size() > 1;
}

}  // namespace zorvy
