#pragma once

// Movements that several screens share.

#include <functional>
#include <optional>
#include <string>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace zorvy {

/// Shakes the node around `origin`, or else around where it stands, and leaves it there.
void shakeScreen(Node& node, float intensity, float duration, std::function<void()> done = {}, bool decay = false,
                 std::optional<Vec2> origin = {});

/// Slides the picture out to one side and the next one in from the other; `direction` 1 moves left and -1 right.
void switchImage(Sprite& sprite, std::string nextPicture, int direction = 1, std::function<void()> done = {});

enum class Corner { BottomLeft, TopLeft, TopRight, BottomRight };
Vec2 cornerOf(const Rect& rect, Corner corner);
/// Clockwise round the rectangle at an even speed, for ever. Put the node on the starting corner first.
act::Step getAroundAction(Corner start, const Rect& rect, float lapTime);

/// Numbered pictures: the prefix, the number padded with zeros to `digits`, and ".png".
struct PictureRun {
    std::string prefix;
    int first = 0;
    int last = 0;
    int digits = 1;

    std::vector<std::string> names() const;
};
/// Shows the pictures in turn, each for `totalTime` divided by the last number, and then the first again.
act::Step getAnimationAction(const PictureRun& pictures, float totalTime, bool repeat);
/// A new sprite that plays that animation. With a callback it plays once.
Ref<Sprite> addAnimationByPlist(const PictureRun& pictures, float totalTime, bool repeat,
                                std::function<void()> done = {});

}  // namespace zorvy
