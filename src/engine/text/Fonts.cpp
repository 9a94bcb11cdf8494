/*
 * Measures and rasterises single characters with SDL_ttf. Fonts keeps a regular and a bold Face,
 * opened when first needed, and remembers the advances it has measured. One open font serves both
 * measuring and drawing, so a Face selects size and outline before it does either. When the font
 * cannot be opened, advances fall back to a constant and glyphs come out empty.
 */
#include "engine/text/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "base/Log.h"
#include "engine/text/FontFile.h"

namespace zorvy {
namespace {

/// The typeface has 1000 units to the em, so at this size whole-pixel advances are exact.
constexpr int kMeasuringSize = 1000;
constexpr float kAdvanceWithoutFont = 0.5f;

// These ranges count as exactly one em wide, so advance answers for them without opening a font.
bool isFullWidth(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x3011) || (c >= 0xFF01 && c <= 0xFF5E);
}

/// Cuts the inked part out of a rendered line whose pen started at (penX, baseline).
GlyphBitmap cutInk(const SDL_Surface& line, int penX, int baseline) {
    // The text is rendered in white, so the alpha in the top byte is the coverage. The pitch is in
    // bytes, hence the step through a char pointer.
    const auto coverageAt = [&line](int x, int y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(line.pixels) + y * line.pitch);
        return static_cast<uint8_t>(row[x] >> 24);
    };

    int left = line.w, right = -1, top = line.h, bottom = -1;
    for (int y = 0; y < line.h; ++y) {
        for (int x = 0; x < line.w; ++x) {
            if (coverageAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // No pixel had ink, as with a space, so right is still -1.
    if (right < left) return {};

    // With ink in columns 12 to 19, rows 10 to 31, the pen at 10 and the baseline at 30, the glyph
    // is 8 wide and 22 high, starts 2 right of the pen and rises 20 above the baseline.
    GlyphBitmap glyph{right - left + 1, bottom - top + 1, left - penX, baseline - top, {}};
    glyph.coverage.reserve(static_cast<size_t>(glyph.width) * glyph.height);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) glyph.coverage.push_back(coverageAt(x, y));
    }
    return glyph;
}

}  // namespace

/// One opened font file.
class Fonts::Face {
public:
    explicit Face(const FontFile& file) {
        // SDL_ttf counts its initialisations, so each Face pairs this with a TTF_Quit of its own,
        // after closing its font.
        TTF_Init();
        font_ = TTF_OpenFontIndex(file.path.c_str(), size_, file.index);
        if (!font_) {
            programmingError("cannot open the font {}: {}", file.path, TTF_GetError());
            return;
        }
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }

    ~Face() {
        if (font_) TTF_CloseFont(font_);
        TTF_Quit();
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    float advance(char32_t character) {
        if (!font_) return kAdvanceWithoutFont;
        select(kMeasuringSize, 0);
        int advance = 0;
        TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &advance);
        // The result is in ems: 556 pixels at the measuring size give 0.556.
        return static_cast<float>(advance) / kMeasuringSize;
    }

    GlyphBitmap rasterise(const GlyphKey& key) {
        if (!font_) return {};
        select(key.pixelSize, key.outline);
        SDL_Surface* line = TTF_RenderGlyph32_Blended(font_, key.character, {255, 255, 255, 255});
        if (!line) return {};

        // The library moves the line so that ink left of the pen or above the ascent stays on the surface, and
        // counts an outline twice in both heights.
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(font_, key.character, &minX, nullptr, nullptr, &maxY, nullptr);
        // With an outline of 2 and minX of -3 the pen is at 5; with minX of 4 it is at 2.
        const int penX = key.outline - std::min(minX, 0);
        const int baseline = std::max(TTF_FontAscent(font_), maxY) - key.outline;
        GlyphBitmap glyph = cutInk(*line, penX, baseline);
        SDL_FreeSurface(line);
        return glyph;
    }

private:
    void select(int size, int outline) {
        // size_ and outline_ must mirror the font's real state, or this shortcut would leave the
        // wrong setting in place. They match from the start, as the font is opened at size_
        // without an outline.
        if (size == size_ && outline == outline_) return;
        size_ = size;
        outline_ = outline;
        TTF_SetFontOutline(font_, outline);
        TTF_SetFontSize(font_, size);
    }

    TTF_Font* font_ = nullptr;
    int size_ = kMeasuringSize;
    int outline_ = 0;
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

float Fonts::advance(char32_t character, bool bold) {
    if (isFullWidth(character)) return 1.0f;
    // One lookup both finds and inserts; a new entry is filled in on the next line, so later calls
    // skip the font.
    const auto [entry, isNew] = advances_[bold].try_emplace(character);
    if (isNew) entry->second = face(bold).advance(character);
    return entry->second;
}

GlyphBitmap Fonts::rasterise(const GlyphKey& key) {
    return face(key.bold).rasterise(key);
}

Fonts::Face& Fonts::face(bool bold) {
    if (!faces_[bold]) faces_[bold] = std::make_unique<Face>(fontFile(bold));
    return *faces_[bold];
}

}  // namespace zorvy
