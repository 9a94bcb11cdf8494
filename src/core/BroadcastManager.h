#pragma once

// Texts with highlighted values: a sentence with "%s" placeholders, and one colour for each of them.

#include <string>
#include <string_view>
#include <vector>

#include "core/TextPiece.h"

namespace zorvy::BroadcastManager {

/// The sentence's own words take `normalColor`, white unless the caller names another. A value without a colour is
/// white too, and a placeholder without a value shows nothing.
TextPieces formateContentColor(std::string_view content, const std::vector<Color>& colors,
                               const std::vector<std::string>& values, Color normalColor = palette::white);
/// The same with the colours as the design tables write them, "00f82f".
TextPieces formateContent(std::string_view content, const std::vector<std::string>& colors,
                          const std::vector<std::string>& values, Color normalColor = palette::white);
/// The plain text. Placeholders beyond the values stay.
std::string concatStr(std::string_view content, const std::vector<std::string>& values);

}  // namespace zorvy::BroadcastManager
