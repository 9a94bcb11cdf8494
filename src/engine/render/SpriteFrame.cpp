#include "engine/render/SpriteFrame.h"

#include "engine/render/ImageTools.h"
#include "engine/render/TextureCache.h"

namespace zorvy {
namespace {

/// In design units; doubling a backdrop would take too long.
constexpr float kLargestToDouble = 400;
constexpr float kDoubleSizeZoom = 1.25f;
constexpr float kHalfSizeZoom = 0.5f;
constexpr float kQuarterSizeZoom = 0.25f;

}  // namespace

SpriteFrame::SpriteFrame(TextureRegion region, Size size) : size_(size), loaded_(true), levels_{std::move(region)} {}

SpriteFrame::SpriteFrame(std::string name, Size size, std::optional<SliceInsets> slice)
    : name_(std::move(name)), size_(size), slice_(slice) {}

const TextureRegion& SpriteFrame::getRegion(float zoom) {
    lastDrawn_ = currentFrame_;
    const Level level = levelFor(zoom);
    if (level == Double) doubleDrawn_ = currentFrame_;
    // A smaller copy outlives the pixels of a large picture that was hidden for a while, and needs no loading; a
    // picture that is only ever drawn large has no copy at its own size at all.
    if (!name_.empty() && level != Full && levels_[level].texture) return levels_[level];
    if (!name_.empty() && level == Double && !loaded_) return getLevel(Double);
    if (!loaded_ && !TextureCache::get().gather(*this, false)) TextureCache::get().load(*this);
    if (name_.empty() || !levels_[Full].texture) return levels_[Full];
    return getLevel(level);
}

SpriteFrame::Level SpriteFrame::levelFor(float zoom) const {
    if (zoom > kDoubleSizeZoom && std::max(size_.width, size_.height) <= kLargestToDouble) return Double;
    return zoom > kHalfSizeZoom ? Full : zoom > kQuarterSizeZoom ? Half : Quarter;
}

const TextureRegion& SpriteFrame::getLevel(Level level) {
    TextureRegion& region = levels_[level];
    if (region.texture) return region;
    TextureCache& cache = TextureCache::get();
    if (level == Double) {
        // Empty while the frame gathers its pictures, unless its own size is there to stand in.
        if (cache.gather(*this, true)) return levels_[Full];
        region = cache.loadDoubled(*this);
    } else {
        region = cache.getAtlas().add(halveImage(getLevel(level == Half ? Full : Half).copyPixels()));
    }
    return region;
}

}  // namespace zorvy
