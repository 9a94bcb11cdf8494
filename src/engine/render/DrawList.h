#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace zorvy {

class SpriteFrame;

/// How a shape is coloured.
struct Paint {
    Color color;
    Blend blend;
    bool grey = false;
};

/// A corner of a freely shaped quad, in world coordinates.
struct Corner {
    Vec2 position;
    /// Where in the picture: (0, 0) is its bottom left corner, (1, 1) its top right.
    Vec2 share;
    Color color;
};

struct Vertex {
    /// Each switch is 0 or 255. They travel with the vertex so that they never split a batch.
    struct Mode {
        std::uint8_t grey = 0;
        std::uint8_t solid = 0;
        std::uint8_t additive = 0;
        std::uint8_t unused = 0;
    };

    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    Color color;  ///< Premultiplied.
    Mode mode;
};

enum class StencilOp : std::uint8_t {
    Test,   ///< Draws colour.
    Raise,  ///< Draws no colour, and adds one to the stencil value.
    Lower,  ///< Draws no colour, and takes one from it.
};

/// A batch touches only the pixels whose stencil value is `level`.
struct StencilState {
    StencilOp op = StencilOp::Test;
    int level = 0;
    /// Pixels of a mask count when their alpha is above this.
    float alphaThreshold = 0;

    bool operator==(const StencilState&) const = default;
};

/// Quads that take one draw call.
struct Batch {
    /// Null while the batch holds only plain colour.
    std::shared_ptr<Texture> texture;
    Blend blend;
    Rect clip;
    StencilState stencil;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

/// One frame as quads in world coordinates, gathered into as few batches as their order allows. It needs no graphics
/// device: a Renderer draws it, and a test can read it.
class DrawList {
public:
    /// Empties the list, keeping its memory, for a frame that shows `area` at `scale` pixels to a design unit.
    void reset(const Rect& area, float scale);
    /// Makes the list the Director's scene as it is now.
    void recordScene();
    /// Tells one recording of the scene from the next; 0 for a list that records something else. A scene whose
    /// new pictures were rasterised in the middle is visited twice with the same number.
    std::uint64_t getRecording() const { return recording_; }

    /// Stretches a picture over `box`, whose width or height may be negative to mirror it.
    void addFrame(SpriteFrame& frame, const Transform& transform, const Rect& box, const Paint& paint);
    void addRegion(const TextureRegion& region, const Transform& transform, const Rect& box, const Paint& paint);
    /// Plain colour, which joins the batch of any texture.
    void addBox(const Transform& transform, const Rect& box, const Paint& paint);
    /// A convex quad; plain colour when `region` is null. A triangle repeats its last corner.
    void addQuad(const TextureRegion* region, const std::array<Corner, 4>& corners, const Paint& paint);

    /// Whether anything inside that box could be seen.
    bool isInView(const Transform& transform, const Rect& box) const;

    /// Limits drawing to a rectangle of the world, within the limits so far.
    void pushClip(const Rect& worldBox);
    void popClip();

    /// What is added between `beginMask` and `endMask` is not shown: it limits what follows until `popMask` to its
    /// pixels of an alpha above the threshold or, inverted, to all others.
    void beginMask(float alphaThreshold, bool inverted);
    void endMask();
    void popMask();

    const Rect& area() const { return area_; }
    float scale() const { return scale_; }
    int pixelWidth() const;
    int pixelHeight() const;
    /// Four for each quad.
    std::span<const Vertex> vertices() const { return {vertices_.data(), quadCount_ * 4}; }
    const std::vector<Batch>& batches() const { return batches_; }
    std::size_t quadCount() const { return quadCount_; }

private:
    Vertex* appendQuad(const TextureRegion* region, Blend blend);
    void addRectangle(const TextureRegion* region, const Transform& transform, const Rect& box, const Paint& paint);
    void setStencil(const StencilState& stencil);
    void coverClip(const StencilState& stencil);

    Rect area_;
    float scale_ = 1;
    std::vector<Vertex> vertices_;
    std::size_t quadCount_ = 0;
    std::uint64_t recording_ = 0;
    std::vector<Batch> batches_;

    Rect clip_;
    StencilState stencil_;
    bool stateChanged_ = true;
    std::vector<Rect> outerClips_;
    std::vector<StencilState> outerStencils_;
};

}  // namespace zorvy
