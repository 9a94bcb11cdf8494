#include "engine/render/Atlas.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <utility>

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
    TextureRegion region = place(image.width, image.height);
    region.texture->pasteWithBorder(std::move(image), std::lround(region.u0 * static_cast<float>(pageSize_)),
                                    std::lround(region.v0 * static_cast<float>(pageSize_)));
    return region;
}

TextureRegion Atlas::addCopy(const TextureRegion& region) {
    const Texture& source = *region.texture;
    const int left = std::lround(region.u0 * static_cast<float>(source.width()));
    const int top = std::lround(region.v0 * static_cast<float>(source.height()));
    const int width = std::lround(region.u1 * static_cast<float>(source.width())) - left;
    const int height = std::lround(region.v1 * static_cast<float>(source.height())) - top;
    if (width <= 0 || height <= 0) return {};
    TextureRegion copy = place(width, height);
    const int x = std::lround(copy.u0 * static_cast<float>(pageSize_));
    const int y = std::lround(copy.v0 * static_cast<float>(pageSize_));
    copy.texture->copyFrom(region.texture, left - kBorder, top - kBorder, width + 2 * kBorder, height + 2 * kBorder,
                           x - kBorder, y - kBorder);
    return copy;
}

void Atlas::giveBack(const TextureRegion& region) {
    const auto page = std::ranges::find(pages_, region.texture, &Page::texture);
    if (page == pages_.end()) return;
    const float size = static_cast<float>(pageSize_);
    const int left = static_cast<int>(std::lround(region.u0 * size)) - kBorder;
    const int right = static_cast<int>(std::lround(region.u1 * size)) + kBorder;
    // Every image lies at the top of its shelf, and nothing below one, so the hole takes the shelf's whole height.
    const auto shelf =
        std::ranges::find(page->shelves, static_cast<int>(std::lround(region.v0 * size)) - kBorder, &Shelf::top);
    if (shelf == page->shelves.end()) return;
    if (shelf->used != right) {
        page->holes.push_back({left, shelf->top, right - left, shelf->height});
        return;
    }
    // The last image of a shelf gives it the room back, with the holes just before it, for images of any width.
    shelf->used = left;
    for (;;) {
        std::erase_if(page->holes, [&](const Hole& hole) { return hole.y == shelf->top && hole.x >= shelf->used; });
        const auto last = std::ranges::find_if(
            page->holes, [&](const Hole& hole) { return hole.y == shelf->top && hole.x + hole.width == shelf->used; });
        if (last == page->holes.end()) return;
        shelf->used = last->x;
    }
}

TextureRegion Atlas::placeInHole(int imageWidth, int imageHeight) {
    const int width = imageWidth + 2 * kBorder;
    const int height = imageHeight + 2 * kBorder;
    Page* best = nullptr;
    std::size_t bestAt = 0;
    for (Page& page : pages_) {
        for (std::size_t at = 0; at < page.holes.size(); ++at) {
            const Hole& hole = page.holes[at];
            if (hole.width < width || hole.height < height) continue;
            if (!best || hole.width * hole.height < best->holes[bestAt].width * best->holes[bestAt].height) {
                best = &page;
                bestAt = at;
            }
        }
    }
    if (!best) return {};
    const Hole hole = best->holes[bestAt];
    best->holes.erase(best->holes.begin() + static_cast<std::ptrdiff_t>(bestAt));
    // What is left to the right of the image stays for others; nothing is placed below it.
    if (hole.width - width >= kShelfStep) {
        best->holes.push_back({hole.x + width, hole.y, hole.width - width, hole.height});
    }
    const float size = static_cast<float>(pageSize_);
    const int x = hole.x + kBorder;
    const int y = hole.y + kBorder;
    return {best->texture, x / size, y / size, (x + imageWidth) / size, (y + imageHeight) / size};
}

TextureRegion Atlas::place(int imageWidth, int imageHeight) {
    if (TextureRegion region = placeInHole(imageWidth, imageHeight); region.texture) return region;
    const int width = imageWidth + 2 * kBorder;
    const int height = imageHeight + 2 * kBorder;
    // Only the newest page is filled: what is loaded together is mostly drawn together.
    Shelf* shelf = pages_.empty() ? nullptr : findShelf(pages_.back(), width, height);
    if (!shelf) {
        pages_.push_back({Texture::blank(pageSize_, pageSize_), {}});
        shelf = findShelf(pages_.back(), width, height);
    }

    const int x = shelf->used + kBorder;
    const int y = shelf->top + kBorder;
    shelf->used += width;
    const float size = static_cast<float>(pageSize_);
    return {pages_.back().texture, x / size, y / size, (x + imageWidth) / size, (y + imageHeight) / size};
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
    for (const Page& page : leaving_) page.texture->release();
    pages_.clear();
    leaving_.clear();
}

void Atlas::beginMoving(bool keepNewest) {
    // The newest page is the one being filled: the others' pictures go into its room first, and a page is made only
    // once it is full, so that the driver seldom holds a page more than before.
    const auto kept = keepNewest && !pages_.empty() ? pages_.end() - 1 : pages_.end();
    std::move(pages_.begin(), kept, std::back_inserter(leaving_));
    pages_.erase(pages_.begin(), kept);
}

const Texture* Atlas::leavingPage() const {
    return leaving_.empty() ? nullptr : leaving_.front().texture.get();
}

void Atlas::letPageGo() {
    if (leaving_.empty()) return;
    leaving_.front().texture->release();
    leaving_.erase(leaving_.begin());
}

void Atlas::repack(std::vector<TextureRegion>& regions, int pageSize) {
    beginMoving(false);
    const std::vector<Page> old = std::exchange(leaving_, {});
    pageSize_ = pageSize;
    // Page by page, so that the driver can let each old page go once the new ones have its pictures; on each, the
    // tallest first, so that the shelves are filled with pictures of about their height.
    const auto pageOf = [&old](const TextureRegion& region) {
        return std::ranges::find(old, region.texture, &Page::texture) - old.begin();
    };
    const auto heightOf = [](const TextureRegion& region) {
        return std::lround((region.v1 - region.v0) * static_cast<float>(region.texture->height()));
    };
    std::vector<std::size_t> order(regions.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](std::size_t left, std::size_t right) {
        const auto leftPage = pageOf(regions[left]);
        const auto rightPage = pageOf(regions[right]);
        if (leftPage != rightPage) return leftPage < rightPage;
        return heightOf(regions[left]) > heightOf(regions[right]);
    });
    for (const std::size_t at : order) regions[at] = addCopy(regions[at]);
    for (const Page& page : old) page.texture->release();
}

bool Atlas::holds(const TextureRegion& region) const {
    return std::ranges::find(pages_, region.texture, &Page::texture) != pages_.end() ||
           std::ranges::find(leaving_, region.texture, &Page::texture) != leaving_.end();
}

}  // namespace zorvy
