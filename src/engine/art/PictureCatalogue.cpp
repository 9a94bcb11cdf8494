#include "engine/art/PictureCatalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <future>

#include "base/Log.h"
#include "base/Resources.h"
#include "engine/art/ArtError.h"
#include "engine/art/ArtLibrary.h"
#include "engine/art/GlyphOutlines.h"
#include "engine/art/ImageDecoding.h"
#include "engine/art/PictureComposer.h"

namespace zorvy {
namespace {

/// The largest texture that every graphics driver of interest takes.
constexpr float kMaxPixelsASide = 4096;

std::vector<ArtLibrary::Source> readArtFiles(const Resources& resources) {
    std::vector<ArtLibrary::Source> sources;
    for (const std::string& name : resources.list("art", ".xml")) {
        if (auto text = resources.read(name)) {
            sources.push_back({name, std::move(*text)});
        } else {
            programmingError("{}", text.error().message);
        }
    }
    return sources;
}

int pixelsFor(float units, float scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

/// A backdrop takes too long for one frame on one core, so a large picture is drawn in strips, side by side.
constexpr int kPixelsABand = 100'000;
constexpr int kMostBands = 4;

Result<Image> rasteriseBands(const std::vector<std::string>& documents, std::string_view name) {
    std::vector<std::future<Result<Image>>> others;
    for (std::size_t band = 1; band < documents.size(); ++band) {
        others.push_back(std::async(std::launch::async, rasteriseSvg, std::string_view(documents[band]), name));
    }
    Result<Image> whole = rasteriseSvg(documents.front(), name);
    for (auto& other : others) {
        const Result<Image> band = other.get();
        if (!whole || !band) return whole ? band : whole;
        whole->height += band->height;
        whole->pixels.insert(whole->pixels.end(), band->pixels.begin(), band->pixels.end());
    }
    return whole;
}

}  // namespace

PictureCatalogue::PictureCatalogue()
    : resources_(Resources::get()),
      library_(std::make_unique<ArtLibrary>(readArtFiles(resources_))),
      glyphs_(std::make_unique<GlyphOutlines>()) {
    for (const std::string& error : library_->errors()) programmingError("{}", error);
}

PictureCatalogue::~PictureCatalogue() = default;

bool PictureCatalogue::exists(std::string_view name) const {
    return library_->findPicture(name) || findFile(name);
}

Result<PictureMetrics> PictureCatalogue::measure(std::string_view name) const {
    const auto file = findFile(name);
    if (!file) return measureDrawing(name);
    const auto picture = loadFile(*file);
    if (!picture) return picture.error();
    return PictureMetrics(*picture);
}

Result<Picture> PictureCatalogue::rasterise(std::string_view name, float scale) const {
    if (const auto file = findFile(name)) return loadFile(*file);
    if (!(scale > 0)) return Error{fmt::format("{}: cannot be drawn at scale {}", name, scale)};
    const auto metrics = measureDrawing(name);
    if (!metrics) return metrics.error();

    scale = std::min(scale, kMaxPixelsASide / std::max(metrics->width, metrics->height));
    try {
        const int width = pixelsFor(metrics->width, scale);
        const int height = pixelsFor(metrics->height, scale);
        const int bands = std::clamp(width * height / kPixelsABand, 1, kMostBands);
        auto image = rasteriseBands(
            PictureComposer(*library_, *glyphs_).compose(*library_->findPicture(name), width, height, bands), name);
        if (!image) return image.error();
        return Picture{*metrics, std::move(*image)};
    } catch (const ArtError& error) {
        return Error{fmt::format("{} (drawing {})", error.what(), name)};
    }
}

std::vector<std::string> PictureCatalogue::exampleNames(std::string_view file) const {
    return library_->exampleNames(file);
}

std::optional<std::string> PictureCatalogue::findFile(std::string_view name) const {
    std::string file(name);
    if (file.find('.') == std::string::npos) file += ".png";
    if (!resources_.find(file)) return std::nullopt;
    return file;
}

Result<Picture> PictureCatalogue::loadFile(const std::string& file) const {
    const auto bytes = resources_.read(file);
    if (!bytes) return bytes.error();
    auto image = decodeImage(*bytes, file);
    if (!image) return image.error();

    PictureMetrics metrics{static_cast<float>(image->width), static_cast<float>(image->height)};
    // A file cannot say how it stretches, so it takes the insets of the drawing that it replaces.
    if (const auto drawing = measureDrawing(file)) metrics.slice = drawing->slice;
    return Picture{metrics, std::move(*image)};
}

Result<PictureMetrics> PictureCatalogue::measureDrawing(std::string_view name) const {
    const auto match = library_->findPicture(name);
    if (!match) return Error{fmt::format("{}: no such picture", name)};
    try {
        return PictureComposer(*library_, *glyphs_).measure(*match);
    } catch (const ArtError& error) {
        return Error{fmt::format("{} (drawing {})", error.what(), name)};
    }
}

}  // namespace zorvy
