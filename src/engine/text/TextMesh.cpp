/*
 * Turns a laid-out text into quads and draws them. draw() picks a pixel density from the window
 * scale and the node's zoom, and calls build() when that density has settled at a new value or the
 * atlas generation has changed; otherwise it reuses the quads. build() adds whole layers through
 * addLayer and addCharacter, which takes glyphs from the cache. Quads are in pixels at density_,
 * so draw() divides that out again before the node's transform applies.
 */
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/text/GlyphCache.h"

namespace zorvy {
namespace {

/// Text that is scaled beyond these is stretched, not rasterised anew.
constexpr float kMinZoom = 0.5f;
constexpr float kMaxZoom = 2;
constexpr float kMaxPixelSize = 512;
constexpr float kMaxOutlinePixels = 32;

/// As shares of the font size.
constexpr float kUnderlineDrop = 0.2f;
constexpr float kUnderlineThickness = 0.06f;

// Rounds to whole pixels counted from `origin`: 10.3 at scale 2 from 0 becomes 10.5.
float snap(float value, float origin, float scale) {
    return origin + std::round((value - origin) * scale) / scale;
}

}  // namespace

TextMesh::TextMesh(const TextLayout& layout, std::span<const TextRun> runs, const TextEffects& effects, const Rect& box,
                   float alignment)
    : layout_(layout), runs_(runs), effects_(effects), box_(box), alignment_(alignment) {}

void TextMesh::draw(DrawList& list, const DrawState& state) {
    const Transform& transform = state.transform;
    // A rotation alone does not change this length.
    const float zoom = std::sqrt(transform.c * transform.c + transform.d * transform.d);
    const float shownDensity = list.scale() * std::clamp(zoom, kMinZoom, kMaxZoom);
    // While a text is zooming its quads are stretched; they are made anew once it stands still.
    if (const std::uint64_t recording = list.getRecording(); recording == 0 || recording != lastRecording_) {
        // Compared once per recording: a second visit would compare the density with itself and
        // take a zooming text for a still one.
        lastRecording_ = recording;
        stoodStill_ = std::exchange(lastShownDensity_, shownDensity) == shownDensity;
    }
    const bool standsStill = stoodStill_;
    const std::uint32_t generation = TextureCache::get().getAtlasGeneration();
    if (generation != atlasGeneration_ || (standsStill && shownDensity != density_)) {
        // Noted before build(), so that a generation change caused by adding glyphs makes the next
        // draw build again.
        atlasGeneration_ = generation;
        density_ = shownDensity;
        build();
    }

    Transform toWorld = transform * Transform{1 / density_, 0, 0, 1 / density_};
    // Upright text lands on whole pixels; rotated or skewed text cannot, so its position is left
    // exact.
    if (transform.b == 0 && transform.c == 0) {
        toWorld.tx = snap(toWorld.tx, list.area().x, list.scale());
        toWorld.ty = snap(toWorld.ty, list.area().y, list.scale());
    }
    const bool mayBeLong = layout_.lines.size() > 1;
    for (const Quad& quad : quads_) {
        if (!mayBeLong || list.isInView(toWorld, quad.box)) drawQuad(list, quad, toWorld, state);
    }
}

void TextMesh::drawQuad(DrawList& list, const Quad& quad, const Transform& toWorld, const DrawState& state) const {
    // The node's colour is that of the characters; outline and shadow only fade with it.
    const Color tint = quad.layer == Layer::Fill ? state.color : palette::white.withAlpha(state.color.a);
    const Paint paint{tint == palette::white ? quad.color : quad.color * tint, kBlendNormal, state.grey};
    const Rect& box = quad.box;
    if (!quad.region.texture) {
        list.addBox(toWorld, box, paint);
    } else if (quad.layer != Layer::Fill || effects_.footTint == palette::white) {
        list.addRegion(quad.region, toWorld, box, paint);
    } else {
        // The foot tint on the two lower corners and white on the upper ones blend into a vertical
        // gradient.
        const auto corner = [&](float x, float y) {
            return Corner{toWorld.apply(Vec2{box.x + x * box.width, box.y + y * box.height}),
                          {x, y},
                          y == 0 ? effects_.footTint : palette::white};
        };
        list.addQuad(&quad.region, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, paint);
    }
}

void TextMesh::build() {
    quads_.clear();
    const bool outlined = effects_.outlineWidth > 0;
    // Whole layers go from back to front, so no character's outline covers its neighbour's fill.
    // With an outline the shadow is stroked as well, to match the wider shape.
    if (effects_.shadowOffset != Vec2{}) addLayer(Layer::Shadow, outlined, effects_.shadowOffset);
    if (outlined) addLayer(Layer::Outline, true, {});
    addLayer(Layer::Fill, false, {});
}

void TextMesh::addLayer(Layer layer, bool stroked, Vec2 offset) {
    // Rounded apart from the pen, so that the shadow's distance does not vary with the fraction in
    // each pen position.
    const Vec2 shift{std::round(offset.x * density_), std::round(offset.y * density_)};
    for (const TextLayout::Line& line : layout_.lines) {
        // The layout measures down from the top, the node upwards. With alignment 0.5 a line of
        // 120 in a box of 200 starts 40 in.
        const Vec2 start{box_.x + (box_.width - line.width) * alignment_, box_.top() - line.baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Character& character = layout_.characters[i];
            if (character.code == '\n') continue;
            addCharacter(character, (start + Vec2{character.x, 0}) * density_ + shift, layer, stroked);
        }
    }
}

void TextMesh::addCharacter(const TextLayout::Character& character, Vec2 pen, Layer layer, bool stroked) {
    const TextRun& run = runs_[character.run];
    const Color effectColor = layer == Layer::Shadow ? effects_.shadowColor : effects_.outlineColor;
    const Color color = layer == Layer::Fill ? run.color : effectColor * palette::white.withAlpha(run.color.a);
    const float pixelSize = std::clamp(std::round(run.fontSize * layout_.fontScale * density_), 1.f, kMaxPixelSize);
    // At least 1 when stroked, because 0 would ask for the fill; the upper limits keep size and
    // outline within the key's integer types.
    const float outline =
        stroked ? std::clamp(std::round(effects_.outlineWidth * density_), 1.f, kMaxOutlinePixels) : 0;
    const Vec2 origin{std::round(pen.x), std::round(pen.y)};

    const GlyphCache::Glyph& glyph = GlyphCache::get().getGlyph(
        {character.code, static_cast<std::uint16_t>(pixelSize), static_cast<std::uint8_t>(outline), run.bold});
    if (glyph.region.texture) {
        const Rect box{origin.x + glyph.box.x, origin.y + glyph.box.y, glyph.box.width, glyph.box.height};
        quads_.push_back({glyph.region, box, color, layer});
    }
    if (run.underline && layer == Layer::Fill) {
        // Ends where the next character's pen rounds to, so the pieces meet without gap or
        // overlap: a pen at 10.4 and 9.3 of advance give 10 to 20.
        const Rect line{origin.x, origin.y - std::round(pixelSize * kUnderlineDrop),
                        std::round(pen.x + character.advance * density_) - origin.x,
                        std::max(1.f, std::round(pixelSize * kUnderlineThickness))};
        quads_.push_back({{}, line, color, layer});
    }
}

}  // namespace zorvy
