#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace zorvy {

/// Packs pictures and glyphs into a few large textures, so that they share draw calls.
class Atlas {
public:
    /// An image too large to share a page gets a texture of its own; an empty one gives an empty region.
    TextureRegion add(Image image);
    /// The same pixels as a region of another page, which the graphics driver copies when it can.
    TextureRegion addCopy(const TextureRegion& region);
    /// Gives the room of a region that nothing draws any more to a later image that fits in it, on any page but a
    /// leaving one, before a shelf is sought.
    void giveBack(const TextureRegion& region);

    /// Starts again with no pages, and frees the old ones' pixels, which whoever keeps regions must then add anew
    /// (`TextureCache::getAtlasGeneration` tells when). Only recorded drawings keep drawing from an old page.
    void clear(int pageSize);
    /// Starts again with those regions alone, each copied from its old page to a new one, and lets the old pages go
    /// once the copies are made.
    void repack(std::vector<TextureRegion>& regions, int pageSize);

    /// A repack spread over several frames: the old pages leave one at a time, once whoever keeps their regions has
    /// copied those that it still needs with `addCopy`. New pictures and the copies go to new pages, or first to the
    /// room left on the newest page if it is kept.
    void beginMoving(bool keepNewest);
    /// The old page that leaves next; null when none is left.
    const Texture* leavingPage() const;
    /// Lets the leaving page go, once the copies from it are made.
    void letPageGo();

    int pageSize() const { return pageSize_; }
    /// The old pages that have not left yet among them.
    std::size_t pageCount() const { return pages_.size() + leaving_.size(); }
    bool holds(const TextureRegion& region) const;

private:
    /// A row of a page, filled from the left with images of about its height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    /// Room given back in a shelf, border included, from its top to its foot.
    struct Hole {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    struct Page {
        std::shared_ptr<Texture> texture;
        std::vector<Shelf> shelves;
        std::vector<Hole> holes;
    };

    Shelf* findShelf(Page& page, int width, int height) const;
    /// The region of the smallest hole that takes an image of that size, border and all; none if none does.
    TextureRegion placeInHole(int imageWidth, int imageHeight);
    /// Where the pixels of a picture of that size go, its border left out; on a new page if need be.
    TextureRegion place(int width, int height);

    int pageSize_ = 0;
    std::vector<Page> pages_;
    /// Those that a repack is emptying, the next to leave first.
    std::vector<Page> leaving_;
};

}  // namespace zorvy
