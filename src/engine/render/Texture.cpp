#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/ImageTools.h"

namespace zorvy {

Texture::Texture(Image pixels) : width_(pixels.width), height_(pixels.height), pixels_(std::move(pixels)) {}

Texture::Texture(std::shared_ptr<const DrawList> drawing)
    : width_(drawing->pixelWidth()), height_(drawing->pixelHeight()), drawing_(std::move(drawing)) {
    for (const Batch& batch : drawing_->batches()) {
        if (batch.texture) ++batch.texture->drawingsUsing_;
    }
}

Texture::~Texture() {
    if (!drawing_) return;
    for (const Batch& batch : drawing_->batches()) {
        if (batch.texture) --batch.texture->drawingsUsing_;
    }
}

void Texture::pasteWithBorder(const Image& image, int x, int y) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    for (int row = -1; row <= image.height; ++row) {
        const std::uint8_t* from = &image.pixels[std::clamp(row, 0, image.height - 1) * rowBytes];
        std::uint8_t* to = &pixels_.pixels[(static_cast<std::size_t>(y + row) * width_ + x) * 4];
        std::copy_n(from, 4, to - 4);
        std::copy_n(from, rowBytes, to);
        std::copy_n(from + rowBytes - 4, 4, to + rowBytes);
    }
    const Rows pasted{y - 1, y + image.height + 1};
    changed_ = changed_.begin == changed_.end
                   ? pasted
                   : Rows{std::min(changed_.begin, pasted.begin), std::max(changed_.end, pasted.end)};
}

void Texture::replacePixels(Image pixels) {
    pixels_ = std::move(pixels);
    changed_ = {0, height_};
}

Texture::Rows Texture::takeChangedRows() {
    return std::exchange(changed_, {});
}

void Texture::release() {
    if (drawingsUsing_ > 0 || drawing_) return;
    pixels_ = {};
    changed_ = {};
    released_ = true;
}

Image TextureRegion::copyPixels() const {
    if (!texture || texture->drawing() || texture->isReleased()) return {};
    const int left = std::lround(u0 * texture->width());
    const int right = std::lround(u1 * texture->width());
    const int top = std::lround(v0 * texture->height());
    const int bottom = std::lround(v1 * texture->height());
    return cropImage(texture->pixels(), left, top, right - left, bottom - top);
}

Color TextureRegion::colorAt(float shareFromLeft, float shareFromTop) const {
    if (!texture || texture->isReleased()) return {0, 0, 0, 0};
    return zorvy::colorAt(texture->pixels(), static_cast<int>(u(shareFromLeft) * texture->width()),
                          static_cast<int>(v(shareFromTop) * texture->height()));
}

}  // namespace zorvy
