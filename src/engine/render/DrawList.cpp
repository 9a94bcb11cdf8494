/*
 * Turns a visit of the scene into vertices and batches. Callers add frames, boxes or quads; each
 * ends in appendQuad, which hands out room for four vertices and either extends the last batch or
 * opens a new one. Clips and masks draw nothing to the screen themselves: they change the current
 * clip and stencil state, which appendQuad stamps on new batches. Both nest through stacks, so
 * each push or begin needs its pop in reverse order. Only the last batch can grow, which keeps the
 * drawing order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace zorvy {
namespace {

constexpr std::size_t kFirstVertexCapacity = 1024;

// The factor's alpha of 255 leaves the colour's own alpha as it is, so only red, green and blue
// shrink.
Color premultiplied(Color color) {
    return color.a == 255 ? color : color * Color{color.a, color.a, color.a, 255};
}

bool isAdditive(Blend blend) {
    return blend.destination == BlendFactor::One &&
           (blend.source == BlendFactor::One || blend.source == BlendFactor::SrcAlpha);
}

// Additive is filed under normal so that both share a batch, while the additive switch in the
// vertex keeps the difference: One with OneMinusSrcAlpha is a plain sum once the source alpha is
// zero.
Blend batchBlend(Blend blend) {
    if (isAdditive(blend)) return kBlendNormal;
    if (blend.source == BlendFactor::SrcAlpha) blend.source = BlendFactor::One;
    return blend;
}

Vertex::Mode modeOf(const TextureRegion* region, const Paint& paint) {
    const auto flag = [](bool on) { return static_cast<std::uint8_t>(on ? 255 : 0); };
    return {flag(paint.grey), flag(!region), flag(isAdditive(paint.blend))};
}

}  // namespace

void DrawList::reset(const Rect& area, float scale) {
    area_ = area;
    scale_ = scale;
    // The vertices stay in memory and are overwritten; quadCount_ alone tells how many are valid.
    quadCount_ = 0;
    batches_.clear();
    clip_ = area;
    stencil_ = {};
    stateChanged_ = true;
    outerClips_.clear();
    outerStencils_.clear();
}

void DrawList::recordScene() {
    Director& director = Director::get();
    TextureCache& cache = TextureCache::get();
    cache.prepareToDraw();
    // Shared by all lists and raised before use, so the first recording is 1 and 0 stays free for
    // lists that never recorded the scene.
    static std::uint64_t recordings = 0;
    recording_ = ++recordings;
    // A picture that appears for the first time may want a double-sized copy once it has pixels: a second round.
    constexpr int kGatheringRounds = 2;
    // Each round starts from an empty list, so the quads of a repeated round are dropped. Rounds 0
    // and 1 open a gathering, a round 2 does not, and the loop ends once endGathering returns
    // false.
    for (int round = 0;; ++round) {
        reset(director.getScene().getLocalBox(), director.getPixelScale());
        if (round < kGatheringRounds) cache.beginGathering();
        director.getScene().visit(*this, {});
        if (!cache.endGathering()) break;
    }
}

int DrawList::pixelWidth() const {
    return std::max(1, static_cast<int>(std::lround(area_.width * scale_)));
}

int DrawList::pixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(area_.height * scale_)));
}

void DrawList::addFrame(SpriteFrame& frame, const Transform& transform, const Rect& box, const Paint& paint) {
    if (!isInView(transform, box)) return;
    const Size size = frame.getSize();
    // The pixels' stretch along each axis: the length of the transformed axis times the box's
    // share of the picture. A picture 100 wide in a box of 200 under a scale of 1.5 gives 3. The
    // larger of the two picks the region, and a mirrored box has a negative width, hence the abs
    // below.
    const float zoomX = std::sqrt(transform.a * transform.a + transform.b * transform.b) * box.width / size.width;
    const float zoomY = std::sqrt(transform.c * transform.c + transform.d * transform.d) * box.height / size.height;
    addRegion(frame.getRegion(std::max(std::abs(zoomX), std::abs(zoomY))), transform, box, paint);
}

void DrawList::addRegion(const TextureRegion& region, const Transform& transform, const Rect& box, const Paint& paint) {
    if (region.texture) addRectangle(&region, transform, box, paint);
}

void DrawList::addBox(const Transform& transform, const Rect& box, const Paint& paint) {
    addRectangle(nullptr, transform, box, paint);
}

void DrawList::addRectangle(const TextureRegion* region, const Transform& transform, const Rect& box,
                            const Paint& paint) {
    // The transform is affine, so only the origin needs all of it; the edges take its linear part
    // without the translation.
    const Vec2 origin = transform.apply(box.origin());
    const Vec2 across{transform.a * box.width, transform.b * box.width};
    const Vec2 up{transform.c * box.height, transform.d * box.height};
    const Color color = premultiplied(paint.color);
    const Vertex::Mode mode = modeOf(region, paint);
    const float u0 = region ? region->u0 : 0;
    const float u1 = region ? region->u1 : 0;
    const float v0 = region ? region->v0 : 0;
    const float v1 = region ? region->v1 : 0;

    Vertex* quad = appendQuad(region, paint.blend);
    // Rows of a picture run downwards while the world's y runs up, so the bottom corners take v1
    // and the top ones v0.
    quad[0] = {origin.x, origin.y, u0, v1, color, mode};
    quad[1] = {origin.x + across.x, origin.y + across.y, u1, v1, color, mode};
    quad[2] = {origin.x + across.x + up.x, origin.y + across.y + up.y, u1, v0, color, mode};
    quad[3] = {origin.x + up.x, origin.y + up.y, u0, v0, color, mode};
}

void DrawList::addQuad(const TextureRegion* region, const std::array<Corner, 4>& corners, const Paint& paint) {
    if (region && !region->texture) return;
    const Vertex::Mode mode = modeOf(region, paint);
    Vertex* vertex = appendQuad(region, paint.blend);
    for (const Corner& corner : corners) {
        *vertex++ = {corner.position.x,
                     corner.position.y,
                     region ? region->u(corner.share.x) : 0,
                     region ? region->v(1 - corner.share.y) : 0,
                     premultiplied(corner.color * paint.color),
                     mode};
    }
}

// The returned pointer holds only until the next call, since growing the vertices may move them.
Vertex* DrawList::appendQuad(const TextureRegion* region, Blend blend) {
    blend = batchBlend(blend);
    Batch* batch = batches_.empty() ? nullptr : &batches_.back();
    // Plain colour fits any texture, and a batch without one adopts the first that comes. Clip and
    // stencil are compared only after a change, because otherwise the last batch already has the
    // current ones. A push and pop with nothing drawn between them therefore does not split the
    // batch.
    const bool joins = batch && batch->blend == blend &&
                       (!region || !batch->texture || batch->texture == region->texture) &&
                       (!stateChanged_ || (batch->clip == clip_ && batch->stencil == stencil_));
    if (!joins) batch = &batches_.emplace_back(Batch{nullptr, blend, clip_, stencil_, quadCount_, 0});
    if (region && !batch->texture) batch->texture = region->texture;
    stateChanged_ = false;
    ++batch->quadCount;

    // The size is a multiple of four and doubles, so quadCount_ * 4 meets it exactly: 1024
    // vertices are full after 256 quads.
    if (vertices_.size() == quadCount_ * 4) vertices_.resize(std::max(kFirstVertexCapacity, vertices_.size() * 2));
    return &vertices_[quadCount_++ * 4];
}

// Compares the upright box around the transformed one with the clip. Distances are doubled instead
// of halving the sizes: with a clip 100 wide and a box 20 wide, the centres must be less than 60
// apart. Boxes that merely touch the clip are out of view, and an empty clip shows nothing.
bool DrawList::isInView(const Transform& transform, const Rect& box) const {
    const Vec2 offset = transform.apply(box.center()) - clip_.center();
    const float width = std::abs(transform.a * box.width) + std::abs(transform.c * box.height);
    const float height = std::abs(transform.b * box.width) + std::abs(transform.d * box.height);
    return !clip_.empty() && 2 * std::abs(offset.x) < width + clip_.width &&
           2 * std::abs(offset.y) < height + clip_.height;
}

void DrawList::pushClip(const Rect& worldBox) {
    outerClips_.push_back(clip_);
    clip_ = clip_.intersection(worldBox);
    stateChanged_ = true;
}

void DrawList::popClip() {
    clip_ = outerClips_.back();
    outerClips_.pop_back();
    stateChanged_ = true;
}

// The pixels that pass all masks so far hold the stencil value `level`. A mask raises its share of them by one.
void DrawList::beginMask(float alphaThreshold, bool inverted) {
    outerStencils_.push_back(stencil_);
    const int level = stencil_.level;
    // At level 0, a normal mask raises its pixels to 1. An inverted one first raises the whole
    // clip to 1, then lowers the mask's pixels back to 0. Either way what may show ends at level +
    // 1, and overlapping shapes count once, as a changed pixel no longer matches the level that
    // the batch touches.
    if (inverted) {
        coverClip({StencilOp::Raise, level});
        setStencil({StencilOp::Lower, level + 1, alphaThreshold});
    } else {
        setStencil({StencilOp::Raise, level, alphaThreshold});
    }
}

void DrawList::endMask() {
    setStencil({StencilOp::Test, outerStencils_.back().level + 1});
}

// Lowers what still stands at level + 1, so the outer mask finds its own level again. The clip
// must be the one that beginMask saw, or pixels outside it would keep the raised value.
void DrawList::popMask() {
    coverClip({StencilOp::Lower, outerStencils_.back().level + 1});
    setStencil(outerStencils_.back());
    outerStencils_.pop_back();
}

void DrawList::setStencil(const StencilState& stencil) {
    stencil_ = stencil;
    stateChanged_ = true;
}

void DrawList::coverClip(const StencilState& stencil) {
    setStencil(stencil);
    // A pixel more than the clip, whose edges the renderer rounds.
    const float margin = 1 / scale_;
    addBox({}, {clip_.x - margin, clip_.y - margin, clip_.width + 2 * margin, clip_.height + 2 * margin}, {});
}

}  // namespace zorvy
