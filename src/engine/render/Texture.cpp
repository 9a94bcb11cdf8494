/*
 * Keeps a texture's pixels in main memory, on a device, or as a queue of pastes that neither has
 * yet, and moves them between these. Pastes are queued first, then applied at once if the pixels
 * are held; otherwise they wait for a device to take them or for a read that needs the page. A
 * device calls takeChanges and then handOver, after which reads go to it. Counts of recorded
 * drawings and waiting copies keep a source's pixels from being freed while they are needed.
 */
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
    // A texture is counted once for each batch that uses it, and the destructor walks the same
    // batches to take those counts off again.
    for (const Batch& batch : drawing_->batches()) {
        if (batch.texture) ++batch.texture->drawingsUsing_;
    }
}

Texture::~Texture() {
    // The sources of copies that will now not be made must hear of it, or a postponed release
    // would wait for ever.
    dropPastes();
    if (!drawing_) return;
    for (const Batch& batch : drawing_->batches()) {
        if (batch.texture) --batch.texture->drawingsUsing_;
    }
}

std::shared_ptr<Texture> Texture::blank(int width, int height) {
    auto texture = std::make_shared<Texture>(Image{});
    // The size is set by hand, since an empty image has none.
    texture->width_ = width;
    texture->height_ = height;
    // With no driver, the pixels are made only when something reads them; until then the pastes wait.
    return texture;
}

void pasteWithBorder(const Image& image, Image& target, int x, int y) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // Rows -1 and height are clamped to the first and last row, and each row also repeats its end
    // pixels, so the corners are filled too. A 2 by 2 image at (1, 1) covers 4 by 4 pixels. The
    // image must not be empty, and x and y must be at least 1.
    for (int row = -1; row <= image.height; ++row) {
        const std::uint8_t* from = &image.pixels[std::clamp(row, 0, image.height - 1) * rowBytes];
        std::uint8_t* to = &target.pixels[(static_cast<std::size_t>(y + row) * target.width + x) * 4];
        std::copy_n(from, 4, to - 4);
        std::copy_n(from, rowBytes, to);
        std::copy_n(from + rowBytes - 4, 4, to + rowBytes);
    }
}

Image withBorder(const Image& image) {
    Image bordered = blankImage(image.width + 2, image.height + 2);
    pasteWithBorder(image, bordered, 1, 1);
    return bordered;
}

void Texture::pasteWithBorder(Image image, int x, int y) {
    pastes_.push_back({.image = std::move(image), .x = x, .y = y});
    if (holdsPixels()) applyPastes();
}

void Texture::copyFrom(std::shared_ptr<Texture> source, int fromX, int fromY, int width, int height, int x, int y) {
    // The source is offered to the device first, so that the copy can be made there. If it still
    // has no device, its pixels are read now and pasted as they are, because the rectangle
    // includes the border.
    if (!source->device_ && TextureDevice::current()) TextureDevice::current()->take(*source);
    if (!source->device_) {
        pastes_.push_back({.image = source->readPixels(fromX, fromY, width, height), .x = x, .y = y, .bordered = true});
        if (holdsPixels()) applyPastes();
        return;
    }
    // Each count is given back by copied(), whether the copy is made or dropped; until then
    // release() on the source is postponed.
    ++source->copiesWaiting_;
    pastes_.push_back({.x = x,
                       .y = y,
                       .source = std::move(source),
                       .fromX = fromX,
                       .fromY = fromY,
                       .width = width,
                       .height = height});
    if (holdsPixels()) applyPastes();
}

void Texture::copied() {
    if (--copiesWaiting_ == 0 && std::exchange(releaseWhenCopied_, false)) release();
}

void Texture::applyPastes() {
    for (const Paste& paste : std::exchange(pastes_, {})) {
        if (!paste.source && !paste.bordered) {
            zorvy::pasteWithBorder(paste.image, pixels_, paste.x, paste.y);
            markChanged({paste.y - 1, paste.y + paste.image.height + 1});
            continue;
        }
        const Image part = paste.bordered
                               ? paste.image
                               : paste.source->readPixels(paste.fromX, paste.fromY, paste.width, paste.height);
        // This must follow the read, since it may carry out a postponed release that frees the
        // source's pixels.
        if (paste.source) paste.source->copied();
        for (int row = 0; row < part.height; ++row) {
            std::copy_n(&part.pixels[static_cast<std::size_t>(row) * part.width * 4],
                        static_cast<std::size_t>(part.width) * 4,
                        &pixels_.pixels[(static_cast<std::size_t>(paste.y + row) * width_ + paste.x) * 4]);
        }
        markChanged({paste.y, paste.y + part.height});
    }
}

void Texture::dropPastes() {
    for (const Paste& paste : std::exchange(pastes_, {})) {
        if (paste.source) paste.source->copied();
    }
}

void Texture::markChanged(Rows rows) {
    // Equal ends mean that nothing is marked. Two bands merge into one that spans the gap: 2 to 5
    // and 20 to 24 become 2 to 24.
    changed_ = changed_.begin == changed_.end
                   ? rows
                   : Rows{std::min(changed_.begin, rows.begin), std::max(changed_.end, rows.end)};
}

void Texture::replacePixels(Image pixels) {
    pixels_ = std::move(pixels);
    // Pastes still queued were meant for the old pixels and must not land on the new ones.
    dropPastes();
    changed_ = {};
    replaced_ = true;
}

Image Texture::readPixels(int x, int y, int width, int height) {
    if (drawing_ || released_) return {};
    // Held pixels come first, as they may have changes that the device has not taken.
    if (holdsPixels()) return cropImage(pixels_, x, y, width, height);
    // A new page goes to the driver rather than be made whole in main memory for a part of it.
    if (!device_ && TextureDevice::current()) TextureDevice::current()->take(*this);
    if (device_) return device_->read(*this, x, y, width, height);
    if (const Paste* paste = findPaste(x, y, width, height)) {
        const int left = x - paste->x;
        const int top = y - paste->y;
        const bool inside =
            left >= 0 && top >= 0 && left + width <= paste->image.width && top + height <= paste->image.height;
        // A repack copies whole pictures with their border: those are given without a crop.
        if (paste->bordered || inside) {
            const bool whole = left == 0 && top == 0 && width == paste->image.width && height == paste->image.height;
            return whole ? paste->image : cropImage(paste->image, left, top, width, height);
        }
        if (left == -1 && top == -1 && width == paste->image.width + 2 && height == paste->image.height + 2) {
            return withBorder(paste->image);
        }
        // The bordered copy starts one pixel further left and up, so both offsets grow by 1: for a
        // paste at x = 10, a read at x = 9 has left = -1 and starts at column 0.
        return cropImage(withBorder(paste->image), left + 1, top + 1, width, height);
    }
    // The page then stays in main memory, and later reads just crop it.
    bringBack();
    return cropImage(pixels_, x, y, width, height);
}

const Texture::Paste* Texture::findPaste(int x, int y, int width, int height) const {
    // Without a driver, a page is made only when a read needs more than one paste: pastes never overlap, and the
    // region of a picture or a glyph lies inside its own.
    for (auto paste = pastes_.rbegin(); paste != pastes_.rend(); ++paste) {
        // A waiting copy has no image to read from, so the search ends and the caller makes the
        // whole page.
        if (paste->source) return nullptr;
        // An image pasted without its border gets one around it.
        const int border = paste->bordered ? 0 : 1;
        // An 8 pixel wide image pasted at x = 10 without its border can answer for columns 9 to
        // 18.
        if (x >= paste->x - border && y >= paste->y - border && x + width <= paste->x + paste->image.width + border &&
            y + height <= paste->y + paste->image.height + border) {
            return &*paste;
        }
    }
    return nullptr;
}

void Texture::holdPixels() {
    if (!drawing_ && !released_ && !holdsPixels()) bringBack();
}

void Texture::dropHeldPixels() {
    // Changed rows or replaced pixels exist nowhere else yet, so they stay until the device takes
    // them.
    if (device_ && !replaced_ && changed_.begin == changed_.end) pixels_ = {};
}

void Texture::bringBack() {
    if (device_) {
        pixels_ = device_->read(*this, 0, 0, width_, height_);
        // The device's read already includes the changes it had not taken, so both sides agree
        // now.
        changed_ = {};
        replaced_ = false;
        return;
    }
    pixels_ = blankImage(width_, height_);
    applyPastes();
    // Applying the pastes marked rows, but the flag below sends the whole page anyway.
    changed_ = {};
    replaced_ = true;
}

void Texture::release() {
    // A recorded drawing makes the call do nothing, while waiting copies just postpone it until
    // the last one is reported.
    if (drawingsUsing_ > 0 || drawing_) return;
    if (copiesWaiting_ > 0) {
        releaseWhenCopied_ = true;
        return;
    }
    pixels_ = {};
    dropPastes();
    changed_ = {};
    released_ = true;
}

Texture::Changes Texture::takeChanges(TextureDevice& device) {
    if (device_ && device_ != &device) {
        // The pixels are fetched from the old device before it is forgotten; afterwards they would
        // be rebuilt from the pastes alone.
        holdPixels();
        device_ = nullptr;
    }
    if (!device_) replaced_ = true;
    // The result points at the held pixels, so it must be used before handOver frees them. If none
    // are held, the device gets the pastes alone. Their sources go on counting as waiting until
    // copied() is called on them.
    Changes changes{.held = holdsPixels() ? &pixels_ : nullptr,
                    .whole = replaced_ && holdsPixels(),
                    .rows = replaced_ ? Rows{} : changed_,
                    .pastes = std::exchange(pastes_, {})};
    changed_ = {};
    replaced_ = false;
    return changes;
}

void Texture::handOver(TextureDevice& device) {
    device_ = &device;
    pixels_ = {};
}

void Texture::takeBack(const TextureDevice& device, Image pixels) {
    // A texture that has since moved to another device ignores the old one.
    if (device_ != &device) return;
    device_ = nullptr;
    if (released_ || drawing_) return;
    // Held pixels win over the device's copy, as they may be newer.
    if (!holdsPixels()) pixels_ = std::move(pixels);
    dropPastes();
    changed_ = {};
    replaced_ = true;
}

Image TextureRegion::copyPixels() const {
    if (!texture || texture->drawing() || texture->isReleased()) return {};
    // Rounding recovers the pixel edge when a share multiplies out to, say, 2.9999, which a plain
    // cast would turn into 2.
    const int left = std::lround(u0 * texture->width());
    const int right = std::lround(u1 * texture->width());
    const int top = std::lround(v0 * texture->height());
    const int bottom = std::lround(v1 * texture->height());
    return texture->readPixels(left, top, right - left, bottom - top);
}

Color TextureRegion::colorAt(float shareFromLeft, float shareFromTop) const {
    if (!texture || texture->isReleased() || texture->drawing()) return {0, 0, 0, 0};
    // A share of 1 over a whole texture 64 pixels wide gives 64, one past the end, and is clamped
    // to 63.
    const int x = std::clamp(static_cast<int>(u(shareFromLeft) * texture->width()), 0, texture->width() - 1);
    const int y = std::clamp(static_cast<int>(v(shareFromTop) * texture->height()), 0, texture->height() - 1);
    const Image pixel = texture->readPixels(x, y, 1, 1);
    return zorvy::colorAt(pixel, 0, 0);
}

}  // namespace zorvy
