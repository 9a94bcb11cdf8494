#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace zorvy {

/// The quads of a laid-out text. They are made for the size at which the text is shown and lie on whole pixels, which
/// keeps the characters sharp.
class TextMesh {
public:
    /// Refers to its arguments, which must stay as they are. `box` holds the lines, and `alignment` is the share of a
    /// line's spare width that goes before it.
    TextMesh(const TextLayout& layout, std::span<const TextRun> runs, const TextEffects& effects, const Rect& box,
             float alignment);

    void draw(DrawList& list, const DrawState& state);

private:
    enum class Layer { Shadow, Outline, Fill };

    struct Quad {
        /// Without a texture for an underline.
        TextureRegion region;
        /// In pixels from the node's origin.
        Rect box;
        Color color;
        Layer layer;
    };

    void build();
    void addLayer(Layer layer, bool stroked, Vec2 offset);
    void addCharacter(const TextLayout::Character& character, Vec2 pen, Layer layer, bool stroked);
    void drawQuad(DrawList& list, const Quad& quad, const Transform& toWorld, const DrawState& state) const;

    const TextLayout& layout_;
    std::span<const TextRun> runs_;
    const TextEffects& effects_;
    Rect box_;
    float alignment_;

    std::vector<Quad> quads_;
    /// Pixels to a unit of the node's space: in the quads, and as the text was last shown.
    float density_ = 0;
    float lastShownDensity_ = 0;
    /// Whether it stood still in the scene's last recording, which a second visit of that recording keeps.
    std::uint64_t lastRecording_ = 0;
    bool stoodStill_ = false;
    std::uint32_t atlasGeneration_ = 0;
};

}  // namespace zorvy
