#pragma once

namespace zorvy {

/// A stretch of a timeline's frames, both ends included. With both the same it is a single pose.
struct FrameRange {
    int from = 0;
    int to = 0;

    constexpr bool operator==(const FrameRange&) const = default;
};

}  // namespace zorvy
