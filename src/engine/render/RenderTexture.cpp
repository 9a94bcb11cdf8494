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
    drawing->reset(area, std::min(Director::get().getPixelScale(), kMaxPixels / std::max(area.width, area.height)));
    TextureCache::get().prepareToDraw();
    node.visit(*drawing, {});
    setFrame(std::make_shared<SpriteFrame>(TextureRegion{std::make_shared<Texture>(std::move(drawing))}, area.size()));
}

}  // namespace zorvy
