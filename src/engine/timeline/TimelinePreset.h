#pragma once

// The ready-made animations that a <timeline> calls up with one element.

#include <string_view>

#include "base/Geometry.h"
#include "engine/timeline/Timeline.h"

namespace zorvy {

struct TimelinePreset {
    /// One use on one node.
    struct Use {
        Timeline& timeline;
        Node& node;
        FrameRange frames;
        /// The element's `by`, whose meaning is the preset's: a distance, a factor, an angle or an opacity.
        Vec2 by;
        Ease ease;
    };

    /// Null for an unknown name.
    static const TimelinePreset* find(std::string_view name);

    std::string_view name;
    void (*addKeys)(const Use&);
    // What holds where the element says nothing.
    int frames;
    Vec2 by;
    Ease ease;
};

}  // namespace zorvy
