#pragma once

#include <cstdint>
#include <vector>

namespace zorvy {

/// Pixels in memory: premultiplied RGBA, four bytes each, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace zorvy
