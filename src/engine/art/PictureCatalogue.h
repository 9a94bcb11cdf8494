#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "base/Run.h"
#include "engine/art/Picture.h"

namespace zorvy {

class ArtLibrary;
class GlyphOutlines;
class Resources;

/// Gives the picture for a name: a real file of that name in a `res` folder, or else the drawing that the files of
/// res/art map the name to (docs/content.md, "Pictures"). Get it on the main thread; its functions work on any thread.
class PictureCatalogue : public Service<PictureCatalogue> {
public:
    /// Reads the art files. A malformed one is a programming error that names the file and the position.
    PictureCatalogue();
    ~PictureCatalogue();

    bool exists(std::string_view name) const;

    /// The size and the slice insets. For a drawing this costs no rasterising.
    Result<PictureMetrics> measure(std::string_view name) const;

    /// A drawing gets `scale` pixels to the design unit. A real file keeps its own pixels, one to the unit.
    Result<Picture> rasterise(std::string_view name, float scale) const;

    /// Names that between them reach every picture of the art files whose name contains `file`.
    std::vector<std::string> exampleNames(std::string_view file = {}) const;

private:
    std::optional<std::string> findFile(std::string_view name) const;
    Result<Picture> loadFile(const std::string& file) const;
    Result<PictureMetrics> measureDrawing(std::string_view name) const;

    const Resources& resources_;
    std::unique_ptr<const ArtLibrary> library_;
    std::unique_ptr<const GlyphOutlines> glyphs_;
};

}  // namespace zorvy
