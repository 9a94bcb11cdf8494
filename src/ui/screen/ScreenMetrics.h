#pragma once

#include "base/Geometry.h"
#include "base/Run.h"

namespace zorvy {

/// The frame's size and shape as the run found them, for the screens that place things by hand.
class ScreenMetrics : public Service<ScreenMetrics> {
public:
    /// `frame` is in pixels.
    void measure(Size frame);

    float GlobalScreenWidth = 960;
    float GlobalScreenHeight = 640;
    /// Pixels to a design unit.
    float GlobalScaleFactor = 1;
    /// The frame in design units, with any bars.
    float RealScreenWidth = 960;
    float RealScreenHeight = 640;
    /// How much a panel may grow on a wide screen.
    float PartScaleFactor = 1;
};

}  // namespace zorvy
