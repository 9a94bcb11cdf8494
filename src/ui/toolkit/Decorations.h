#pragma once

// Dressing for nodes: sparks that run round a frame, clipping by a mask, and still pictures of whole views.

#include <optional>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/StencilClip.h"
#include "ui/toolkit/Motions.h"

namespace zorvy::CCX {

/// The three camps are 10 plus the camp's id.
enum class AroundStyle { Plain = 0, Large = 1, Justice = 11, Honor = 12, Blood = 13, SlowCool = 14, SlowWarm = 15 };

struct AroundOptions {
    AroundStyle style = AroundStyle::Plain;
    /// The node's own by default.
    std::optional<Size> size;
    /// Seconds a lap, for the plain style on a narrow frame.
    float time = 2;
    /// Keeps that far inside the edges.
    float inset = 0;
    /// A particle file in place of the style's.
    const char* particle = nullptr;
    /// Of each emitter, with what it has emitted.
    float scale = 1;
};

/// One emitter that runs clockwise round the node.
ParticleSystem& createAroundParticle(Node& node, Corner start = Corner::TopLeft, const AroundOptions& options = {});
/// Two, half a lap apart.
void createAroundParticleTo(Node& node, const AroundOptions& options = {});
/// The two on a panel of their own over the node, as large as its largest child, and stars falling inside if asked.
Node& createAroundParticleWith(Node& node, AroundStyle style, bool addDropStar);
/// Takes away whatever the three above have added to the node.
void removeAroundParticleFrom(Node& node);

/// The wake of a shell or torpedo.
Ref<ParticleSystem> getBulletParticial(std::string_view effName);
Ref<Sprite> fxStarGlow();

/// Shows `node` only through the opaque pixels of `mask`. Both keep their positions in the mask's parent.
StencilClip& transfromClipping(Node& mask, Node& node);
/// Cuts the mask's own children to its shape.
StencilClip& replaceClippingNode(Node& mask, float alphaThreshold = 0, bool inverted = false);

/// Hides the view and shows a still picture of it, or of the whole window's worth of it, in its place.
RenderTexture& cacheAsRenderTexture(Node& view, int zOrder = 0);
RenderTexture& cacheScreenRenderTexture(Node& view, int zOrder = 0);
/// Takes the still picture of the view again, as the view is now, where the picture stands; it keeps its opacity and
/// what it runs. Nothing when the view has no picture.
void retakeRenderCache(Node& view);
/// Shows the view itself again.
void removeRenderCache(Node& view);

}  // namespace zorvy::CCX
