#pragma once

// What a skeleton file holds, already turned to the engine's axes: y up, angles in degrees clockwise.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

namespace zorvy {

/// A place relative to the parent bone.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    /// How much further the y axis is turned than the x axis.
    float skew = 0;
    Vec2 scale{1, 1};

    Transform toTransform() const;
};

/// The way from one key to the next.
struct KeyTween {
    /// None holds the value. 0 is even; down to -1 starts slowly, up to 1 ends slowly, and from 1 to 2 does both.
    std::optional<float> easing;
    /// The two control points of a Bézier curve from (0, 0) to (1, 1), which replaces `easing`.
    std::optional<std::array<float, 4>> curve;

    float shape(float progress) const;
};

template <class T>
struct ArmatureKey {
    int frame = 0;
    T value{};
    KeyTween tween;
};

template <class T>
using ArmatureKeys = std::vector<ArmatureKey<T>>;

struct BoneData {
    std::string name;
    /// Parents come before their children.
    std::optional<std::size_t> parent;
    BonePose rest;
};

struct DisplayData {
    /// A picture's name, or that of another armature of the file, which plays on by itself.
    std::string name;
    bool isArmature = false;
    Transform transform;
    /// The point of the picture that lies on the bone, as shares of its size.
    Vec2 anchor{0.5, 0.5};
};

/// A place in the drawing order, on a bone, that shows one of its displays.
struct SlotData {
    std::string name;
    std::size_t bone = 0;
    std::vector<DisplayData> displays;
    /// Negative shows none.
    int display = 0;
    Color color;
    bool additive = false;
};

struct MovementData {
    /// Changes of the rest pose: added, or multiplied for the scale.
    struct BoneKeys {
        ArmatureKeys<Vec2> offset;
        /// Rotation and skew.
        ArmatureKeys<Vec2> turn;
        ArmatureKeys<Vec2> scale;
    };
    struct SlotKeys {
        ArmatureKeys<int> display;
        ArmatureKeys<Color> color;
    };
    struct Event {
        int frame = 0;
        std::string name;
        std::string bone;
    };

    std::string name;
    /// In frames.
    int duration = 1;
    /// 0 is without end.
    int playTimes = 1;
    int blendFrames = 0;
    /// The movement that follows when this one has completed and nothing else was started.
    std::string next;
    /// One for each bone and each slot of the armature.
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    std::vector<Event> events;
};

struct ArmatureData {
    std::string name;
    float frameRate = 24;
    Rect bounds;
    std::vector<BoneData> bones;
    /// From back to front.
    std::vector<SlotData> slots;
    std::vector<MovementData> movements;
    /// Plays from the start; may be empty.
    std::string defaultMovement;
};

using ArmatureFile = std::vector<ArmatureData>;

/// The entry of that name in one of the lists above, or null.
template <class List>
auto* findNamed(List& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [name](const auto& entry) { return entry.name == name; });
    return found != list.end() ? &*found : nullptr;
}

}  // namespace zorvy
