#include "engine/render/RenderTexture.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace zorvy {
namespace {

constexpr float kMaxPixels = 4096;

}  // namespace

RenderTexture::RenderTexture() {
    setAnchorPoint({0, 0});
}

void RenderTexture::capture(Node& node, const Rect& area) {
    setPosition(area.origin());
    if (area.empty()) return setFrame(nullptr);

    auto drawing = std::make_shared<DrawList>();
    const float scale = std::min(Director::get().getPixelScale(), kMaxPixels / std::max(area.width, area.height));
    TextureCache& cache = TextureCache::get();
    cache.prepareToDraw();
    // As a frame does, the pictures that have no pixels yet are rasterised together, side by side, and the node is
    // drawn again.
    const bool gathers = !cache.isGathering();
    for (int round = 0;; ++round) {
        drawing->reset(area, scale);
        if (gathers && round == 0) cache.beginGathering();
        node.visit(*drawing, {});
        if (!gathers || round > 0 || !cache.endGathering()) break;
    }
    setFrame(std::make_shared<SpriteFrame>(TextureRegion{std::make_shared<Texture>(std::move(drawing))}, area.size()));
}

}  // namespace zorvy
