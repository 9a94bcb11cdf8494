#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace zorvy {

/// A stretch of a text in several colours. What it leaves out comes from the label that shows it.
struct TextPiece {
    std::string str;
    std::optional<Color> color;
    std::optional<float> size;
};

using TextPieces = std::vector<TextPiece>;

/// Cuts a text at its "%s" and "%d" and puts the values between the parts. A value without a colour is orange. Twenty
/// values at most: what follows the twentieth place is not shown.
TextPieces getRichKVs(std::string_view text, const TextPieces& values, Color literalColor = palette::white);

std::string plainText(const TextPieces& pieces);

}  // namespace zorvy
