/*
 * Turns the bytes of a picture file into premultiplied RGBA pixels. decodeImage sniffs the
 * content: SVG goes to rasteriseSvg, which draws it with librsvg on a cairo surface, and the rest
 * goes through SDL_image in load. Both paths end in a copy that changes the library's pixel layout
 * into that of Image, after which the library's own objects are released by their unique_ptrs.
 * Failures come back as an Error that starts with the picture's name.
 */
#include "engine/art/ImageDecoding.h"

#include <SDL_image.h>
#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/art/SvgWork.h"

namespace zorvy {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// The largest SVG picture drawn, a side: the largest texture that every graphics driver of interest takes.
constexpr double kMostPixelsASide = 4096;

struct GObjectRelease {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct CairoRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct GErrorRelease {
    void operator()(GError* error) const { g_error_free(error); }
};
using Handle = std::unique_ptr<RsvgHandle, GObjectRelease>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoRelease>;
using Context = std::unique_ptr<cairo_t, CairoRelease>;
using Failure = std::unique_ptr<GError, GErrorRelease>;

// Takes ownership of `error` and frees it once the message is copied. Null is allowed and leaves
// out the last part of the text.
Error svgError(std::string_view name, std::string_view what, GError* error) {
    const Failure failure(error);
    return Error{failure ? fmt::format("{}: {}: {}", name, what, failure->message) : fmt::format("{}: {}", name, what)};
}

/// Cairo keeps premultiplied pixels as one native-endian word, alpha in the top byte; an Image is premultiplied RGBA.
Image fromCairo(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // The stride may be larger than width * 4, so rows are found by it and not by the width.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image image{width, height};
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* to = image.pixels.data();
    for (int y = 0; y < height; ++y) {
        const auto* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x, to += 4) {
            std::uint32_t word = 0;
            // Shifting a whole word gives the same result on either byte order: 0x80402010 becomes
            // the bytes 40 20 10 80 in hexadecimal, which is red, green, blue, alpha.
            std::memcpy(&word, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof word);
            to[0] = static_cast<std::uint8_t>(word >> 16);
            to[1] = static_cast<std::uint8_t>(word >> 8);
            to[2] = static_cast<std::uint8_t>(word);
            to[3] = static_cast<std::uint8_t>(word >> 24);
        }
    }
    return image;
}

Image premultiplied(const SDL_Surface& surface) {
    Image image{surface.w, surface.h};
    const std::size_t rowBytes = static_cast<std::size_t>(surface.w) * 4;
    image.pixels.resize(rowBytes * surface.h);
    std::uint8_t* to = image.pixels.data();
    for (std::ptrdiff_t y = 0; y < surface.h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (const auto* end = from + rowBytes; from != end; from += 4, to += 4) {
            const unsigned alpha = to[3] = from[3];
            // Adding 127 before the division rounds to the nearest: 200 at alpha 128 gives 25727 /
            // 255 = 100. Alpha 255 leaves a colour as it is, and alpha 0 makes it 0.
            for (int i = 0; i < 3; ++i) to[i] = static_cast<std::uint8_t>((from[i] * alpha + 127) / 255);
        }
    }
    return image;
}

Result<Image> load(std::string_view bytes, std::string_view name, SDL_Surface* (*reader)(SDL_RWops*)) {
    // SDL takes the length as an int, so a longer input is refused before the cast.
    if (bytes.empty() || bytes.size() > INT_MAX) return Error{fmt::format("{}: not a picture", name)};
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(stream ? reader(stream.get()) : nullptr, SDL_FreeSurface);
    // A colour key marks transparent pixels outside the alpha channel. Converting turns it into
    // alpha, so a surface with a key is converted even if its format already fits.
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Covers a failed stream, read or conversion alike, since each leaves `surface` null.
    if (!surface) return Error{fmt::format("{}: {}", name, SDL_GetError())};
    return premultiplied(*surface);
}

}  // namespace

Result<Image> decodeImage(std::string_view bytes, std::string_view name) {
    // The decoders are set up once for the process: left to the first picture, two threads could race over it.
    [[maybe_unused]] static const int kDecoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The sniffing has a stream of its own, and load opens another at the first byte. Empty or
    // oversized input passes by here and is refused in load.
    if (!bytes.empty() && bytes.size() <= INT_MAX) {
        const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
        if (stream && IMG_isSVG(stream.get())) return rasteriseSvg(bytes, name);
    }
    // The 0 tells SDL_image not to close the stream, which load's Stream does.
    return load(bytes, name, [](SDL_RWops* stream) { return IMG_Load_RW(stream, 0); });
}

Result<Image> rasteriseSvg(std::string_view document, std::string_view name) {
    if (document.empty()) return Error{fmt::format("{}: not a picture", name)};
    // Asked before librsvg parses anything; an empty answer means that the document may be drawn.
    if (const std::string refusal = svgWorkRefusal(document); !refusal.empty()) {
        return Error{fmt::format("{}: not drawn, as it {}", name, refusal)};
    }
    GError* error = nullptr;
    const Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (!handle) return svgError(name, "not an SVG document", error);
    // Must come before the size is asked for, as it decides what physical units amount to: an inch
    // is 96 pixels.
    rsvg_handle_set_dpi(handle.get(), 96);
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        // A drawing that gives only its view box is drawn a pixel to its unit.
        gboolean hasWidth = FALSE;
        gboolean hasHeight = FALSE;
        gboolean hasViewBox = FALSE;
        RsvgLength lengthWide{};
        RsvgLength lengthHigh{};
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &lengthWide, &hasHeight, &lengthHigh, &hasViewBox,
                                             &viewBox);
        if (!hasViewBox) return svgError(name, "states no size in pixels", nullptr);
        width = viewBox.width;
        height = viewBox.height;
    }
    const double pixelsWide = std::ceil(width);
    const double pixelsHigh = std::ceil(height);
    // Written as a negated range so that NaN, which fails every comparison, is refused too. It
    // also keeps the casts to int below within range.
    if (!(pixelsWide >= 1 && pixelsHigh >= 1 && pixelsWide <= kMostPixelsASide && pixelsHigh <= kMostPixelsASide)) {
        return svgError(name, fmt::format("a size of {} by {} pixels is not drawn", width, height), nullptr);
    }
    const CairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh)));
    // Cairo reports a failed creation through the status of the surface, not through a null
    // pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return svgError(name, "no room to draw", nullptr);
    const Context context(cairo_create(surface.get()));
    // The viewport keeps the unrounded size, so a drawing 100.2 wide is not stretched over its 101
    // pixels.
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        return svgError(name, "not drawn", error);
    }
    // Cairo may hold back drawing until the flush, which has to come before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());
    return fromCairo(surface.get());
}

// PictureCatalogue hashes this into the edition of its stored pictures, so a change in the text
// changes that edition.
std::string rasteriserVersion() {
    return fmt::format("librsvg {}.{}.{}, cairo {}", rsvg_major_version, rsvg_minor_version, rsvg_micro_version,
                       cairo_version_string());
}

}  // namespace zorvy
