#pragma once

// Making, cutting and shrinking images.

#include "base/Color.h"
#include "engine/render/Image.h"

namespace zorvy {

/// Fully transparent.
Image blankImage(int width, int height);

/// The rectangle must lie inside the image.
Image cropImage(const Image& image, int x, int y, int width, int height);

/// Half as wide and high, rounded up; each pixel is the mean of four.
Image halveImage(const Image& image);

/// The colour, no longer premultiplied, of the pixel in column `x` and row `y` from the top; transparent outside.
Color colorAt(const Image& image, int x, int y);

}  // namespace zorvy
