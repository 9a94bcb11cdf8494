#pragma once

// How widgets find their pictures and draw them into a box. A null frame draws nothing.

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"

namespace zorvy {

class SpriteFrame;

/// Null for an empty name.
std::shared_ptr<SpriteFrame> frameNamed(std::string_view picture);
/// Over the whole box, keeping the borders of a nine-slice.
void drawStretched(DrawList& list, SpriteFrame* frame, const Rect& box, const DrawState& state);
/// A nine-slice over the whole box, and any other picture as large as fits inside it.
void drawFitted(DrawList& list, SpriteFrame* frame, const Rect& box, const DrawState& state);
/// A rectangle of the picture's proportions around the box's centre: the largest inside it, or the smallest over it.
Rect keepProportions(Size picture, const Rect& box, bool cover);

}  // namespace zorvy
