/*
 * Turns a pattern with placeholders into an alternating run of literal and value pieces, and joins
 * such a run back into bare text.
 */
#include "core/TextPiece.h"

namespace zorvy {
namespace {

constexpr Color kValueColor{255, 145, 0};
constexpr std::size_t kMaxPlaceholders = 20;

}  // namespace

TextPieces getRichKVs(std::string_view text, const TextPieces& values, Color literalColor) {
    TextPieces pieces;
    for (std::size_t i = 0; i < kMaxPlaceholders; ++i) {
        std::size_t at = text.find("%s");
        if (at == std::string_view::npos) at = text.find("%d");
        if (at == std::string_view::npos) {
            pieces.push_back({std::string(text), literalColor});
            break;
        }
        // Pushed even when empty, so that values sit at the odd indices: "%s!" gives "", the value
        // and "!".
        pieces.push_back({std::string(text.substr(0, at)), literalColor});
        text.remove_prefix(at + 2);

        // A place without a value shows "nil".
        TextPiece value = i < values.size() ? values[i] : TextPiece{"nil"};
        value.color = value.color.value_or(kValueColor);
        pieces.push_back(std::move(value));
    }
    return pieces;
}

std::string plainText(const TextPieces& pieces) {
    std::string text;
    for (const TextPiece& piece : pieces) text += piece.str;
    return text;
}

}  // namespace zorvy
