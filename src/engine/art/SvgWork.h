#pragma once

#include <string>
#include <string_view>

namespace zorvy {

/// The most dashes that one SVG document may ask to be stroked. A rasteriser strokes every dash as a shape of its own,
/// so a long line with a tiny dash costs time and memory without bound (a line a million long in dashes of a
/// hundredth took the better part of a gigabyte); our own drawings stay far below this.
inline constexpr double kMostSvgDashes = 1'000'000;

/// Why rasterising this document would cost more than a picture may, or "" when it may be drawn. Only the dashes are
/// weighed: a path's length is bounded from its numbers, instances of `use` and markers are counted, and the
/// shortest dash that applies to an element is taken. Cheap next to rasterising, and free without dashes.
std::string svgWorkRefusal(std::string_view document);

}  // namespace zorvy
