#include "engine/render/Atlas.h"

#include <algorithm>

namespace zorvy {
namespace {

constexpr int kBorder = 1;
constexpr int kShelfStep = 8;

}  // namespace

TextureRegion Atlas::add(Image image) {
    if (image.width <= 0 || image.height <= 0) return {};
    if (image.width > pageSize_ / 2 || image.height > pageSize_ / 5) {
        return {std::make_shared<Texture>(std::move(image))};
    }

    const int width = image.width + 2 * kBorder;
    const int height = image.height + 2 * kBorder;
    // Only the newest page is filled: what is loaded together is mostly drawn together.
    Shelf* shelf = pages_.empty() ? nullptr : findShelf(pages_.back(), width, height);
    if (!shelf) {
        pages_.push_back({Texture::blank(pageSize_, pageSize_), {}});
        shelf = findShelf(pages_.back(), width, height);
    }

    const int x = shelf->used + kBorder;
    const int y = shelf->top + kBorder;
    shelf->used += width;
    const std::shared_ptr<Texture>& texture = pages_.back().texture;
    const float size = static_cast<float>(pageSize_);
    TextureRegion region{texture, x / size, y / size, (x + image.width) / size, (y + image.height) / size};
    texture->pasteWithBorder(std::move(image), x, y);
    return region;
}

Atlas::Shelf* Atlas::findShelf(Page& page, int width, int height) const {
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= pageSize_;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (best && best->height <= height + height / 2 + kShelfStep) return best;

    const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (top + shelfHeight > pageSize_) return best;
    return &page.shelves.emplace_back(Shelf{top, shelfHeight, 0});
}

void Atlas::clear(int pageSize) {
    pageSize_ = pageSize;
    for (const Page& page : pages_) page.texture->release();
    pages_.clear();
}

bool Atlas::holds(const TextureRegion& region) const {
    return std::ranges::find(pages_, region.texture, &Page::texture) != pages_.end();
}

}  // namespace zorvy
