#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "base/Result.h"
#include "engine/render/Image.h"

namespace zorvy {

class GlSurface;

/// Takes pictures of the Director's scene with no display, for tests and the driver. The graphics driver is loaded at
/// the first picture. It cannot be used beside a DesktopWindow.
class SceneCamera {
public:
    SceneCamera();
    ~SceneCamera();

    /// The scene at the Director's pixel scale.
    Result<Image> capture();
    /// Nothing when the PNG file was written.
    std::optional<Error> save(const std::filesystem::path& file);

private:
    std::unique_ptr<GlSurface> surface_;
};

}  // namespace zorvy
