#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace zorvy {

/// Turns lettering into SVG paths in the game's bold typeface, since the SVG rasteriser draws no text.
/// Safe on any thread.
class GlyphOutlines {
public:
    GlyphOutlines();
    ~GlyphOutlines();

    /// Path data for one line of `size` to the em, centred on the origin. Throws ArtError without a font.
    std::string pathOf(std::string_view text, double size) const;
    /// Finds and opens the font now, rather than at the first lettering.
    void open() const;

private:
    struct Typeface;

    mutable std::mutex mutex_;
    mutable std::unique_ptr<Typeface> typeface_;  ///< Opened for the first lettering.
};

}  // namespace zorvy
