#pragma once

// Looking at the Director's scene from a test, with no display. Either function fails the test when it cannot draw.

#include <filesystem>

#include "engine/render/Image.h"

namespace zorvy {

/// Writes a PNG file. `Director::setWinSize` and `setPixelScale` decide its size.
void saveScreenshot(const std::filesystem::path& file);

/// Read its pixels with `colorAt` of ImageTools.h.
Image takeScreenshot();

}  // namespace zorvy
