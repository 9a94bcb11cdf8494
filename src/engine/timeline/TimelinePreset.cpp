/*
 * Builds keyed animations out of a node's present look and finds them by name in a table. An entry
 * pairs a function with a default length, `by` and ease. The function works out a few values,
 * often from the node's scale, opacity or rotation, and writes them as keys, mostly with
 * `through`. The look is read when the keys are added, so the node must stand as laid out at that
 * moment.
 */
#include "engine/timeline/TimelinePreset.h"

#include "engine/scene/Node.h"

namespace zorvy {

namespace {

using Use = TimelinePreset::Use;
using Property = Track::Property;

/// Spreads the values evenly over the frames.
void through(const Use& use, Property property, std::initializer_list<Vec2> values, std::optional<Ease> ease = {}) {
    // There must be at least two values, since the distance is divided by the steps between them.
    // Three values over frames 0 to 15 land on 0, 7 and 15.
    const int steps = static_cast<int>(values.size()) - 1;
    int step = 0;
    for (const Vec2 value : values) {
        const int frame = use.frames.from + (use.frames.to - use.frames.from) * step / steps;
        // Whatever came before holds until the first key.
        const Ease arrival = step++ == 0 ? Ease::Step : ease.value_or(use.ease);
        use.timeline.addKey(use.node, property, {frame, {value.x, value.y}, arrival});
    }
}

// Factors are relative to the node's own scale: at a scale of 0.5, a factor of 0.7 gives 0.35.
Vec2 scaleOf(const Use& use, Vec2 factor = {1, 1}) {
    return {use.node.getScaleX() * factor.x, use.node.getScaleY() * factor.y};
}

/// A node that is laid out transparent, to be faded in, counts as opaque.
Vec2 opacityOf(const Use& use) {
    return {use.node.getOpacity() > 0 ? use.node.getOpacity() : 255, 0};
}

Vec2 rotationOf(const Use& use, float plus = 0) {
    return {use.node.getRotation() + plus, 0};
}

void fadeIn(const Use& use) {
    through(use, Property::Opacity, {{}, opacityOf(use)});
}

void fadeOut(const Use& use) {
    through(use, Property::Opacity, {opacityOf(use), {}});
}

void popIn(const Use& use) {
    through(use, Property::Scale, {scaleOf(use, use.by), scaleOf(use)});
    // The full opacity stands twice, so the node is opaque halfway, while it still grows: over 14
    // frames the keys are on 0, 7 and 14.
    through(use, Property::Opacity, {{}, opacityOf(use), opacityOf(use)}, Ease::Out);
}

void popOut(const Use& use) {
    through(use, Property::Scale, {scaleOf(use), scaleOf(use, use.by)});
    through(use, Property::Opacity, {opacityOf(use), {}}, Ease::In);
}

/// Drawn whole from its first frame as it grows, so that nothing beneath ever shows through it.
void growIn(const Use& use) {
    through(use, Property::Scale, {scaleOf(use, use.by), scaleOf(use)});
    use.timeline.addKey(use.node, Property::Opacity, {use.frames.from, {opacityOf(use).x, 0}, Ease::Step});
}

/// Drawn whole to its last frame as it shrinks, and then gone, so that nothing beneath ever shows through it.
void shrinkOut(const Use& use) {
    through(use, Property::Scale, {scaleOf(use), scaleOf(use, use.by)});
    use.timeline.addKey(use.node, Property::Opacity, {use.frames.from, {opacityOf(use).x, 0}, Ease::Step});
    // Stepped, it leaves the opacity whole up to this frame; an eased key would fade the node
    // across the range.
    use.timeline.addKey(use.node, Property::Opacity, {use.frames.to, {0, 0}, Ease::Step});
}

void slideIn(const Use& use) {
    through(use, Property::Offset, {use.by, {}});
    through(use, Property::Opacity, {{}, opacityOf(use), opacityOf(use)}, Ease::Out);
}

void slideOut(const Use& use) {
    through(use, Property::Offset, {{}, use.by});
    through(use, Property::Opacity, {opacityOf(use), {}}, Ease::In);
}

// Ends on the value it began with, so that repeated rounds join without a jump.
void pulse(const Use& use) {
    through(use, Property::Scale, {scaleOf(use), scaleOf(use, use.by), scaleOf(use)});
}

void breathe(const Use& use) {
    // `by.x` is an opacity here, not a factor: with the default, an opaque node goes from 255 to
    // 90 and back.
    through(use, Property::Opacity, {opacityOf(use), {use.by.x, 0}, opacityOf(use)});
}

void bob(const Use& use) {
    through(use, Property::Offset, {{}, use.by, {}});
}

void spin(const Use& use) {
    through(use, Property::Rotation, {rotationOf(use), rotationOf(use, use.by.x)});
}

void swing(const Use& use) {
    // With the default of 12 over 30 frames, the node turns by 0, 12, -12, 6, -6 and 0, with a key
    // every 6 frames.
    const auto at = [&use](float share) { return rotationOf(use, use.by.x * share); };
    through(use, Property::Rotation, {at(0), at(1), at(-1), at(0.5f), at(-0.5f), at(0)});
}

void shake(const Use& use) {
    through(use, Property::Offset, {{}, use.by, -use.by, use.by / 2, -use.by / 2, {}});
}

void burst(const Use& use) {
    through(use, Property::Scale, {scaleOf(use, {0.3, 0.3}), scaleOf(use, use.by)});
    const Vec2 full = opacityOf(use);
    // Over 24 frames an opaque node has the opacities 0, 255, 178.5, 76.5 and 0, six frames apart,
    // while the scale grows in a single stretch.
    through(use, Property::Opacity, {{}, full, full * 0.7f, full * 0.3f, {}}, Ease::Linear);
}

// Each entry gives the name, the function, the frames, `by` and the ease. Two names may share a
// function: "stamp" is `popIn` starting at three times the size. The names serve as element names
// in a timeline, where "range", "event" and "track" are tested first, so a preset with one of
// those names would never be reached.
constexpr TimelinePreset kPresets[] = {
    {"fadeIn", fadeIn, 12, {}, Ease::Linear},
    {"fadeOut", fadeOut, 8, {}, Ease::Linear},
    {"popIn", popIn, 14, {0.7, 0.7}, Ease::BackOut},
    {"popOut", popOut, 8, {0.8, 0.8}, Ease::In},
    {"growIn", growIn, 14, {0.8, 0.8}, Ease::BackOut},
    {"shrinkOut", shrinkOut, 4, {0.9, 0.9}, Ease::In},
    {"stamp", popIn, 10, {3, 3}, Ease::CubicIn},
    {"slideIn", slideIn, 16, {0, -40}, Ease::CubicOut},
    {"slideOut", slideOut, 10, {0, -40}, Ease::In},
    {"pulse", pulse, 60, {1.08, 1.08}, Ease::SineInOut},
    {"breathe", breathe, 90, {90, 90}, Ease::SineInOut},
    {"bob", bob, 90, {0, 8}, Ease::SineInOut},
    {"spin", spin, 360, {360, 360}, Ease::Linear},
    {"swing", swing, 30, {12, 12}, Ease::SineInOut},
    {"shake", shake, 15, {8, 0}, Ease::SineInOut},
    {"burst", burst, 24, {1.6, 1.6}, Ease::CubicOut},
};

}  // namespace

// The result points into the static table, so it stays valid. Names must match exactly, including
// their case.
const TimelinePreset* TimelinePreset::find(std::string_view name) {
    const auto* found = std::ranges::find(kPresets, name, &TimelinePreset::name);
    return found != std::end(kPresets) ? found : nullptr;
}

}  // namespace zorvy
