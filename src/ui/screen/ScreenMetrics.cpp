/*
 * Derives the scale between frame pixels and design units, taking the smaller axis ratio so that
 * the whole design fits and the other axis gains units.
 */
#include "ui/screen/ScreenMetrics.h"

#include <algorithm>

#include "core/Config.h"

namespace zorvy {

void ScreenMetrics::measure(Size frame) {
    constexpr Size design = Config::ResolutionSize;
    GlobalScreenWidth = frame.width;
    GlobalScreenHeight = frame.height;
    GlobalScaleFactor = std::min(frame.height / design.height, frame.width / design.width);
    RealScreenWidth = frame.width / GlobalScaleFactor;
    RealScreenHeight = frame.height / GlobalScaleFactor;

    const float ratio = frame.width / frame.height;
    // The bounds are exclusive: 1.5 gives 1, 1.6 gives 1.05 and 16:9, about 1.78, gives 1.1.
    PartScaleFactor = ratio > 1.6f ? 1.1f : ratio > 1.5f ? 1.05f : 1;
}

}  // namespace zorvy
