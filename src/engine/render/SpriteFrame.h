#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Geometry.h"
#include "engine/art/Picture.h"
#include "engine/render/Texture.h"

namespace zorvy {

/// A picture that nodes share. One from the TextureCache knows its size at once, and gets its pixels only when it is
/// first drawn.
class SpriteFrame {
public:
    /// A picture outside the cache, with a texture of its own.
    SpriteFrame(TextureRegion region, Size size);
    /// For the TextureCache.
    SpriteFrame(std::string name, Size size, std::optional<SliceInsets> slice);

    const std::string& getName() const { return name_; }
    /// In design units.
    Size getSize() const { return size_; }
    /// The borders that a nine-slice does not stretch, if the picture names any.
    const std::optional<SliceInsets>& getSlice() const { return slice_; }

    /// The pixels for showing it at `zoom` times its size; a picture shown much smaller or larger comes from a copy
    /// nearer that size, so that it neither flickers nor blurs. Valid for this frame. Without a texture when the
    /// picture could not be loaded.
    const TextureRegion& getRegion(float zoom = 1);

private:
    friend class TextureCache;

    enum Level { Full, Half, Quarter, Double, kLevelCount };

    Level levelFor(float zoom) const;
    /// What a repack carries along: the pixels at its own size, or, for one that is only drawn large, that copy.
    const TextureRegion& carriedRegion() const { return levels_[loaded_ ? Full : Double]; }
    const TextureRegion& getLevel(Level level);

    std::string name_;
    Size size_;
    std::optional<SliceInsets> slice_;
    bool loaded_ = false;
    std::array<TextureRegion, kLevelCount> levels_;
    /// The frame in which it was last drawn, of those that the TextureCache counts.
    std::uint32_t lastDrawn_ = 0;
    /// The same for its double-sized copy.
    std::uint32_t doubleDrawn_ = 0;
    /// Whether that copy was made ahead of its first draw rather than by a frame that drew it.
    bool doubleAhead_ = false;
    static inline std::uint32_t currentFrame_ = 0;
};

}  // namespace zorvy
