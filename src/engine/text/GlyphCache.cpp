/*
 * Turns characters into atlas regions, rasterising a glyph on its first request and answering
 * later ones from a map. The map belongs to one atlas generation: getGlyph empties it when the
 * generation has moved on, unless the pageLeaving listener has already carried the entries over
 * and stored the new number.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <utility>

#include "engine/render/ImageTools.h"
#include "engine/render/TextureCache.h"

namespace zorvy {
namespace {

/// Clear pixels around the ink, which keep its edge soft when the text is scaled or turned.
constexpr int kMargin = 1;

// Gives every field its own bits, so different keys never collide: 'A' (0x41) at size 24, outline
// 2 and bold gives 0x4100180201.
std::uint64_t pack(const GlyphKey& key) {
    return std::uint64_t{key.character} << 32 | std::uint64_t{key.pixelSize} << 16 | key.outline << 8 | key.bold;
}

Image toWhiteImage(const GlyphBitmap& bitmap) {
    Image image = blankImage(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const int pixel = (y + kMargin) * image.width + x + kMargin;
            std::fill_n(&image.pixels[pixel * 4], 4, bitmap.coverage[y * bitmap.width + x]);
        }
    }
    return image;
}

}  // namespace

GlyphCache::GlyphCache() {
    TextureCache& textures = TextureCache::get();
    moving_ = textures.pageLeaving.connect([this, &textures](const Texture& page) {
        // Glyphs that were current until this page left go along with the pictures, rather than be rasterised again.
        const std::uint32_t generation = textures.getAtlasGeneration();
        // Being exactly one step behind shows that the entries were current; a larger gap leaves
        // them for getGlyph to clear.
        if (atlasGeneration_ + 1 != generation) return;
        atlasGeneration_ = generation;
        for (auto& [key, glyph] : glyphs_) {
            if (glyph.region.texture.get() == &page) glyph.region = textures.getAtlas().addCopy(glyph.region);
        }
    });
}

const GlyphCache::Glyph& GlyphCache::getGlyph(const GlyphKey& key) {
    TextureCache& textures = TextureCache::get();
    const std::uint32_t generation = textures.getAtlasGeneration();
    if (std::exchange(atlasGeneration_, generation) != generation) glyphs_.clear();

    const auto [entry, isNew] = glyphs_.try_emplace(pack(key));
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    const GlyphBitmap bitmap = Fonts::get().rasterise(key);
    // A character without ink stays in the map with no texture, so it is not rasterised again.
    if (bitmap.coverage.empty()) return glyph;
    Image image = toWhiteImage(bitmap);
    // The box starts at the lower edge: top 18 and height 20 give -3.
    glyph.box = {static_cast<float>(bitmap.left - kMargin), static_cast<float>(bitmap.top - bitmap.height - kMargin),
                 static_cast<float>(image.width), static_cast<float>(image.height)};
    glyph.region = textures.getAtlas().add(std::move(image));
    return glyph;
}

}  // namespace zorvy
