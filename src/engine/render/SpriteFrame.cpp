#include "engine/render/SpriteFrame.h"

#include "engine/render/ImageTools.h"
#include "engine/render/TextureCache.h"

namespace zorvy {
namespace {

constexpr float kHalfSizeZoom = 0.5f;
constexpr float kQuarterSizeZoom = 0.25f;

}  // namespace

SpriteFrame::SpriteFrame(TextureRegion region, Size size) : size_(size), loaded_(true), levels_{std::move(region)} {}

SpriteFrame::SpriteFrame(std::string name, Size size, std::optional<SliceInsets> slice)
    : name_(std::move(name)), size_(size), slice_(slice) {}

const TextureRegion& SpriteFrame::getRegion(float zoom) {
    if (!loaded_) TextureCache::get().load(*this);
    if (zoom > kHalfSizeZoom || name_.empty()) return levels_[0];
    return getLevel(zoom > kQuarterSizeZoom ? 1 : 2);
}

const TextureRegion& SpriteFrame::getLevel(std::size_t level) {
    if (!levels_[level].texture && level > 0 && levels_[0].texture) {
        levels_[level] = TextureCache::get().getAtlas().add(halveImage(getLevel(level - 1).copyPixels()));
    }
    return levels_[level];
}

}  // namespace zorvy
