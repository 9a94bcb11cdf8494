#pragma once

#include <optional>

#include "engine/render/Image.h"

namespace zorvy {

/// The borders of a nine-slice picture that do not stretch, in design units.
struct SliceInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// How a picture lies on the screen, whatever the scale it is rasterised at.
struct PictureMetrics {
    float width = 0;  ///< In design units.
    float height = 0;
    std::optional<SliceInsets> slice;
};

/// A picture's pixels together with its place in design units.
struct Picture : PictureMetrics {
    Image image;
};

}  // namespace zorvy
