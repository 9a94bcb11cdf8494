/*
 * Cuts a sentence at each "%s" and puts the values in their places, either as coloured pieces or
 * as one plain string. formateContent only converts its colours and hands over to
 * formateContentColor. Inserted values are not searched again, so a "%s" inside a value stays as
 * it is.
 */
#include "core/BroadcastManager.h"

#include "core/Utils.h"

namespace zorvy::BroadcastManager {

namespace {
constexpr std::string_view kPlaceholder = "%s";
}

TextPieces formateContentColor(std::string_view content, const std::vector<Color>& colors,
                               const std::vector<std::string>& values, Color normalColor) {
    TextPieces pieces;
    for (std::size_t index = 0;; ++index) {
        const std::size_t at = content.find(kPlaceholder);
        // A placeholder at the very start, or two in a row, leaves no words between, and no empty
        // piece is added. After the last placeholder `at` is npos, so this takes all the rest.
        if (const auto words = content.substr(0, at); !words.empty())
            pieces.push_back({std::string(words), normalColor});
        if (at == std::string_view::npos) return pieces;
        if (index < values.size())
            pieces.push_back({values[index], index < colors.size() ? colors[index] : palette::white});
        content.remove_prefix(at + kPlaceholder.size());
    }
}

TextPieces formateContent(std::string_view content, const std::vector<std::string>& colors,
                          const std::vector<std::string>& values, Color normalColor) {
    std::vector<Color> converted;
    converted.reserve(colors.size());
    for (const std::string& color : colors) converted.push_back(color.empty() ? palette::white : hexToRGB(color));
    return formateContentColor(content, converted, values, normalColor);
}

std::string concatStr(std::string_view content, const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values) {
        const std::size_t at = content.find(kPlaceholder);
        if (at == std::string_view::npos) break;
        text.append(content.substr(0, at)).append(value);
        content.remove_prefix(at + kPlaceholder.size());
    }
    // With one value "3", "%s/%s" gives "3/%s".
    return text.append(content);
}

}  // namespace zorvy::BroadcastManager
