#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Run.h"

namespace zorvy {

/// Which picture of a character is wanted; sizes are in device pixels.
struct GlyphKey {
    char32_t character = 0;
    uint16_t pixelSize = 0;
    uint8_t outline = 0;  ///< Above 0: the stroke of that width around the character, not its fill.
    bool bold = false;

    bool operator==(const GlyphKey&) const = default;
};

/// The ink of one character: a coverage byte for each pixel, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the left edge.
    int top = 0;   ///< From the baseline up to the top edge.
    std::vector<uint8_t> coverage;
};

/// The game's one typeface, regular and bold: measures characters and draws them. A face is opened on first need,
/// and Chinese characters are measured without it.
class Fonts : public Service<Fonts> {
public:
    Fonts();
    ~Fonts();

    /// How far the character moves the pen, as a share of the font size. The same at every window scale.
    float advance(char32_t character, bool bold);

    GlyphBitmap rasterise(const GlyphKey& key);

private:
    class Face;
    Face& face(bool bold);

    std::array<std::unique_ptr<Face>, 2> faces_;
    std::array<std::unordered_map<char32_t, float>, 2> advances_;
};

}  // namespace zorvy
