#include "engine/art/ImageDecoding.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <climits>
#include <memory>

namespace zorvy {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Image premultiplied(const SDL_Surface& surface) {
    Image image{surface.w, surface.h};
    const std::size_t rowBytes = static_cast<std::size_t>(surface.w) * 4;
    image.pixels.resize(rowBytes * surface.h);
    std::uint8_t* to = image.pixels.data();
    for (std::ptrdiff_t y = 0; y < surface.h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (const auto* end = from + rowBytes; from != end; from += 4, to += 4) {
            const unsigned alpha = to[3] = from[3];
            for (int i = 0; i < 3; ++i) to[i] = static_cast<std::uint8_t>((from[i] * alpha + 127) / 255);
        }
    }
    return image;
}

Result<Image> load(std::string_view bytes, std::string_view name, SDL_Surface* (*reader)(SDL_RWops*)) {
    if (bytes.empty() || bytes.size() > INT_MAX) return Error{fmt::format("{}: not a picture", name)};
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(stream ? reader(stream.get()) : nullptr, SDL_FreeSurface);
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return Error{fmt::format("{}: {}", name, SDL_GetError())};
    return premultiplied(*surface);
}

}  // namespace

Result<Image> decodeImage(std::string_view bytes, std::string_view name) {
    // The decoders are set up once for the process: left to the first picture, two threads could race over it.
    [[maybe_unused]] static const int kDecoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return load(bytes, name, [](SDL_RWops* stream) { return IMG_Load_RW(stream, 0); });
}

Result<Image> rasteriseSvg(std::string_view document, std::string_view name) {
    return load(document, name, IMG_LoadSVG_RW);
}

std::string rasteriserVersion() {
    const SDL_version* version = IMG_Linked_Version();
    return fmt::format("{}.{}.{}", version->major, version->minor, version->patch);
}

}  // namespace zorvy
