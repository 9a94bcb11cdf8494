#pragma once

#include <cstdint>
#include <unordered_map>

#include "base/Geometry.h"
#include "base/Run.h"
#include "base/Signal.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

namespace zorvy {

/// Keeps rasterised characters in the atlas that the pictures use, so that text never splits a batch.
class GlyphCache : public Service<GlyphCache> {
public:
    struct Glyph {
        /// Without a texture for a character that has no ink.
        TextureRegion region;
        /// In pixels from the pen.
        Rect box;
    };

    GlyphCache();

    /// Valid until the atlas's generation changes.
    const Glyph& getGlyph(const GlyphKey& key);

private:
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::uint32_t atlasGeneration_ = 0;
    Subscription moving_;
};

}  // namespace zorvy
