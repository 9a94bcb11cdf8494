/*
 * Dresses nodes with emitters that circle a frame, clips them by a mask, and swaps whole views for
 * captured pictures. The circling emitters and the panel that may carry them share one node name,
 * by which they are found again for removal. Both clipping functions put a stencil node where the
 * mask was in its parent. A cached view is hidden, and a component on it points weakly to its
 * picture, which retaking and removing follow.
 */
#include "ui/toolkit/Decorations.h"

#include "engine/layout/LayoutFlow.h"
#include "engine/render/ClipNode.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy::CCX {

namespace {

constexpr std::string_view kDecorationName = "around_particle";
constexpr float kWideLapTime = 4;
constexpr float kSlowLapTime = 7;

// Without a lap time, the time in the caller's options counts.
struct AroundLook {
    const char* particle;
    std::optional<float> lapTime;
    const char* fallingStars = "lingsan/lingsan3";
    /// The camps' own stars have their colours; the others glow.
    bool starsGlow = true;
};

// A value that matches no case gets the plain look.
AroundLook lookOf(AroundStyle style) {
    switch (style) {
        case AroundStyle::Large: return {"lingsan/lingsan4", 3};
        case AroundStyle::Justice: return {"xuanzejuese/xuanzejuese6", 4, "xuanzejuese/xuanzejuese2", false};
        case AroundStyle::Honor: return {"xuanzejuese/xuanzejuese7", 4, "xuanzejuese/xuanzejuese3", false};
        case AroundStyle::Blood: return {"xuanzejuese/xuanzejuese5", 4, "xuanzejuese/xuanzejuese1", false};
        case AroundStyle::SlowCool: return {"lingsan/lingsan6", kSlowLapTime};
        case AroundStyle::SlowWarm: return {"lingsan/lingsan5", kSlowLapTime};
        default: return {"duobaoqibing/duobaoqibing5"};
    }
}

void halve(ParticleSettings::Range& range) {
    auto& [low, high] = range;
    low /= 2;
    high /= 2;
}

// The mask must have a parent. The clip is added and takes the z-order while the mask is still
// there, and the mask leaves before it becomes the stencil.
StencilClip& clipInPlaceOf(Node& mask, float alphaThreshold) {
    StencilClip& clip = mask.getParent()->add<StencilClip>();
    clip.setZOrder(mask.getZOrder());
    clip.setAlphaThreshold(alphaThreshold);
    mask.removeFromParent();
    clip.setStencil(mask);
    return clip;
}

// The picture belongs to the scene; once it is gone this reads as null, and retaking does nothing.
struct RenderCache : Object {
    Weak<RenderTexture> picture;
};

/// The layouts below the view, the cells of its lists among them, as they stand once it shows: a hidden view's
/// layouts wait for it to show before they follow what has changed in them.
void catchUpLayouts(Node& node) {
    if (auto* flow = node.findComponent<LayoutFlow>()) flow->catchUp();
    for (const Ref<Node>& child : node.getChildren()) catchUpLayouts(*child);
}

RenderTexture& cacheArea(Node& view, const Rect& area, int zOrder) {
    // The order matters: the earlier picture goes and the view is shown again, its layouts catch
    // up, it is captured, and only then is it hidden. The area is in the space of the view's
    // parent, where the picture stands too.
    removeRenderCache(view);
    RenderTexture& picture = view.getParent()->add<RenderTexture>();
    picture.setZOrder(zOrder);
    catchUpLayouts(view);
    picture.capture(view, area);
    view.component<RenderCache>().picture = picture;
    view.setVisible(false);
    return picture;
}

}  // namespace

ParticleSystem& createAroundParticle(Node& node, Corner start, const AroundOptions& options) {
    const AroundLook look = lookOf(options.style);
    const Size size = options.size.value_or(node.getContentSize());
    // A node of 200 by 100 with an inset of 5 gives a track of 190 by 90 that starts at (5, 5).
    const Rect track{options.inset, options.inset, size.width - 2 * options.inset, size.height - 2 * options.inset};
    const bool slow = options.style == AroundStyle::SlowCool || options.style == AroundStyle::SlowWarm;
    // In a window 1000 wide, a Large frame of 400 laps in 3 seconds and one of 600 in 4.
    float lapTime = look.lapTime.value_or(options.time);
    // A wide frame laps in the same time whatever was asked, but the slow styles keep their own.
    if (size.width > winSize().width / 2 && !slow) lapTime = kWideLapTime;

    ParticleSystem& emitter = node.add<ParticleSystem>(options.particle ? options.particle : look.particle);
    emitter.setName(kDecorationName);
    emitter.setScale(options.scale);
    emitter.setPositionType(ParticlePositionType::Relative);
    // Goes by the style alone, so a particle file from the options is halved and blended in the
    // same way.
    if (options.style == AroundStyle::Large) {
        halve(emitter.settings().startSize);
        halve(emitter.settings().endSize);
        emitter.setBlend(kBlendAdditive);
    }
    emitter.setPosition(cornerOf(track, start));
    emitter.runAction(getAroundAction(start, track, lapTime));
    return emitter;
}

void createAroundParticleTo(Node& node, const AroundOptions& options) {
    // Opposite corners of one track with the same lap time keep the two apart for the whole run.
    createAroundParticle(node, Corner::TopLeft, options);
    createAroundParticle(node, Corner::BottomRight, options);
}

Node& createAroundParticleWith(Node& node, AroundStyle style, bool addDropStar) {
    // At least 100 each way, and width and height may come from different children: 80 by 40 and
    // 120 by 60 give 120 by 100. Scale and position of the children do not count.
    Size size{100, 100};
    for (const Ref<Node>& child : node.getChildren()) {
        const Size other = child->getContentSize();
        size = {std::max(size.width, other.width), std::max(size.height, other.height)};
    }
    Node& panel = node.add();
    panel.setName(kDecorationName);
    panel.setContentSize(size);
    panel.setPosition(node.getContentSize().center() - size.center());
    // No size is passed, so the emitters take the panel's, which must be set by now.
    createAroundParticleTo(panel, {.style = style});
    if (addDropStar) {
        const AroundLook look = lookOf(style);
        // The stars sit in a clip of the panel's size, so they are cut off where they fall out of
        // it.
        ParticleSystem& stars = panel.add<ClipNode>(size).add<ParticleSystem>(look.fallingStars);
        if (look.starsGlow) stars.setBlend(kBlendAdditive);
        stars.setPosition({size.width / 2 - 30, size.height});
    }
    return panel;
}

void removeAroundParticleFrom(Node& node) {
    // Walks a copy, since removing changes the node's own list. Only direct children are looked
    // at; emitters on a panel go with it.
    for (const Ref<Node>& child : std::vector(node.getChildren())) {
        if (child->getName() == kDecorationName) child->removeFromParent();
    }
}

// The result has no parent yet, so the caller must add it to a node or hold on to it.
Ref<ParticleSystem> getBulletParticial(std::string_view effName) {
    Ref<ParticleSystem> wake = make<ParticleSystem>("bullet/" + std::string(effName));
    wake->setPositionType(ParticlePositionType::Relative);
    wake->setBlend(kBlendAdditive);
    return wake;
}

Ref<Sprite> fxStarGlow() {
    Ref<Sprite> glow = addAnimationByPlist({"huodonglizi_frame_", 0, 11}, .6f, true);
    glow->setAnchorPoint({0, -.5f});
    glow->setBlend(kBlendAdditive);
    return glow;
}

StencilClip& transfromClipping(Node& mask, Node& node) {
    // The clip keeps its own position unset, so mask and node go on using the coordinates they
    // had.
    StencilClip& clip = clipInPlaceOf(mask, 0);
    clip.addChild(node);
    return clip;
}

StencilClip& replaceClippingNode(Node& mask, float alphaThreshold, bool inverted) {
    StencilClip& clip = clipInPlaceOf(mask, alphaThreshold);
    clip.setInverted(inverted);
    // The clip takes over the mask's box before the mask is moved. A mask of 80 by 40 then goes to
    // (40, 20) with its anchor in the middle, so it covers the clip exactly.
    clip.setContentSize(mask.getContentSize());
    clip.setAnchorPoint(mask.getAnchorPoint());
    clip.setPosition(mask.getPosition());
    mask.setAnchorPoint({.5f, .5f});
    mask.setPosition(mask.getContentSize().center());
    // The children's coordinates still fit, because the clip's box is what the mask's was. A copy
    // is walked because each move takes a child from the mask.
    for (const Ref<Node>& child : std::vector(mask.getChildren())) clip.addChild(child);
    return clip;
}

RenderTexture& cacheAsRenderTexture(Node& view, int zOrder) {
    return cacheArea(view, view.getBoundingBox(), zOrder);
}

RenderTexture& cacheScreenRenderTexture(Node& view, int zOrder) {
    const Rect window{0, 0, winSize().width, winSize().height};
    // The window is turned into the parent's space, the one that getBoundingBox uses for the other
    // kind of cache.
    return cacheArea(view, view.getParent()->getWorldTransform().inverse().apply(window), zOrder);
}

void retakeRenderCache(Node& view) {
    RenderTexture* picture = view.component<RenderCache>().picture.get();
    if (!picture) return;
    view.setVisible(true);
    // The picture's place and size give back the area of the first capture, so a view that has
    // grown since is still taken within the old bounds.
    const Vec2 at = picture->getPosition();
    const Size size = picture->getContentSize();
    catchUpLayouts(view);
    picture->capture(view, {at.x, at.y, size.width, size.height});
    view.setVisible(false);
}

void removeRenderCache(Node& view) {
    if (RenderTexture* picture = view.component<RenderCache>().picture.get()) picture->removeFromParent();
    // Done even without a picture; cacheArea counts on a visible view after this call.
    view.setVisible(true);
}

}  // namespace zorvy::CCX
