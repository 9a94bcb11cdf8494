#pragma once

#include "base/Geometry.h"
#include "base/Run.h"

namespace zorvy {

/// In pixels.
struct FrameSize {
    int width = 960;
    int height = 640;

    bool operator==(const FrameSize&) const = default;
};

enum class ResolutionPolicy {
    /// The design height fills the frame, and the design width follows the frame's shape.
    FixedHeight,
    /// The whole design area is shown as large as it fits, between bars.
    ShowAll,
};

/// The frame that the scene is shown in, and how design units map to its pixels. This class shows nothing, which
/// serves tests and the driver; a host derives from it.
///
/// Screens lay themselves out once, so the scene keeps its size when the frame is resized: it is scaled to fit.
class Window : public Service<Window> {
public:
    explicit Window(FrameSize frame = {}) : frame_(frame) {}
    virtual ~Window() = default;

    FrameSize getFrameSize() const { return frame_; }

    /// Fixed height for a frame at least as wide in shape as the design, else show all.
    ResolutionPolicy choosePolicy(Size design) const;
    /// Gives the Director its window size and its pixel scale.
    void setDesignResolution(Size design, ResolutionPolicy policy);

    /// From pixels counted from the frame's top left corner to the scene's coordinates, and back.
    Vec2 toScene(Vec2 pixel) const;
    Vec2 toFrame(Vec2 point) const;

    /// Follows a change of the frame's size.
    void resize(FrameSize frame);

private:
    void fitScene() const;

    FrameSize frame_;
};

}  // namespace zorvy
