#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"
#include "engine/render/Image.h"

namespace zorvy {

/// The pixels of a PNG, JPEG or SVG file's content. `name` is only for the error. Safe on any thread.
Result<Image> decodeImage(std::string_view bytes, std::string_view name);

/// The pixels of an SVG document, at the size that it states. Safe on any thread.
Result<Image> rasteriseSvg(std::string_view document, std::string_view name);

/// Which rasteriser draws SVG documents, as "2.6.3": another may draw the same document a little differently.
std::string rasteriserVersion();

}  // namespace zorvy
