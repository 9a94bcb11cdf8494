#pragma once

#include "engine/render/Image.h"

namespace zorvy {

class DrawList;

/// All that the engine asks of a graphics device.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Clears a frame of that many pixels to black and draws the list in its middle, at the list's own scale.
    virtual void render(const DrawList& list, int frameWidth, int frameHeight) = 0;

    /// The same into an image, leaving the display alone.
    virtual Image renderToImage(const DrawList& list, int frameWidth, int frameHeight) = 0;
};

}  // namespace zorvy
