/*
 * Renders the scene into an image through an offscreen GL surface, and can write it as a PNG.
 * save() builds on capture(), which opens the surface on first use and keeps it for later
 * pictures.
 */
#include "host/desktop/SceneCamera.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "host/desktop/GlSurface.h"

namespace zorvy {

// Defined here because the unique_ptr needs the complete GlSurface, which the header only
// declares.
SceneCamera::SceneCamera() = default;
SceneCamera::~SceneCamera() = default;

Result<Image> SceneCamera::capture() {
    if (!surface_) {
        Result<std::unique_ptr<GlSurface>> surface = GlSurface::open({.size = {16, 16}, .offscreen = true});
        // surface_ stays empty, so the next capture tries again.
        if (!surface) return surface.error();
        surface_ = std::move(*surface);
    }
    DrawList list;
    // Text takes up a new zoom on the second frame that shows it so.
    list.recordScene();
    list.recordScene();
    return surface_->getRenderer().renderToImage(list, list.pixelWidth(), list.pixelHeight());
}

std::optional<Error> SceneCamera::save(const std::filesystem::path& file) {
    Result<Image> image = capture();
    if (!image) return image.error();
    // A folder that cannot be made shows up as a failed write below.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    // The surface borrows the image's pixels, so image must outlive it. A row is 4 bytes a pixel:
    // 400 for a width of 100.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(image->pixels.data(), image->width, image->height, 32,
                                                             image->width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = pixels && IMG_SavePNG(pixels, file.c_str()) == 0;
    SDL_FreeSurface(pixels);
    if (saved) return std::nullopt;
    return Error{fmt::format("cannot write {}: {}", file.string(), SDL_GetError())};
}

}  // namespace zorvy
