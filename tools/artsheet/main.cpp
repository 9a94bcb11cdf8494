// Writes a contact sheet of pictures, each above its name, so that a drawing can be judged without the game.

#include <SDL_image.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Resources.h"
#include "base/Run.h"
#include "engine/art/ArtError.h"
#include "engine/art/ArtLibrary.h"
#include "engine/art/GlyphOutlines.h"
#include "engine/art/ImageDecoding.h"
#include "engine/art/PictureCatalogue.h"
#include "engine/art/PictureComposer.h"

namespace zorvy {
namespace {

// Pixels between cells and between rows, and the margin at the left, top and bottom.
constexpr int kGap = 8;
constexpr int kCaptionHeight = 16;
constexpr int kCaptionSize = 11;
// Estimated width of one letter at kCaptionSize. It decides how much room a name gets, not how its
// glyphs are drawn.
constexpr int kCaptionLetterWidth = 6;
// In the byte order R, G, B, A that save() hands to SDL. Its alpha ends up in the file, since
// blend() leaves that byte alone.
constexpr std::array<std::uint8_t, 4> kBackground{0x22, 0x34, 0x48, 0xFF};

struct Options {
    std::vector<std::string> names;
    std::vector<std::string> files;
    std::string output = "sheet.png";
    std::string documents;
    float scale = 1;
    int width = 1600;
    bool bare = false;
};

// An image with its top left corner on the sheet. Captions are kept in the same way as pictures,
// so save() draws both with one loop.
struct Placed {
    Image image;
    int x = 0;
    int y = 0;
};

/// Lays pictures out in rows, and wraps at the sheet's width.
class ContactSheet {
public:
    // The width is a lower bound: add() raises it for a cell that would not fit even in a row of
    // its own.
    explicit ContactSheet(int width) : width_(width) {}

    void add(Image picture, std::string_view caption) {
        // Counts bytes, so a name with multibyte characters gets more room than it has letters.
        // "kit/star_on" has 11 bytes and takes at least 66 pixels.
        const int cellWidth = std::max(picture.width, static_cast<int>(caption.size()) * kCaptionLetterWidth);
        // At a width of 1600, cells of 500 start at x 8, 516 and 1024; the fourth would end at
        // 2032, so it starts the next row at x 8.
        if (x_ > kGap && x_ + cellWidth > width_) {
            x_ = kGap;
            y_ = bottom_;
        }
        // blend() does not clip, so the sheet has to reach the right edge of each cell. A cell of
        // 100 on a sheet of 64 makes it 108 wide.
        width_ = std::max(width_, x_ + cellWidth);
        const int captionY = y_ + picture.height;
        const int pictureX = x_ + (cellWidth - picture.width) / 2;
        // The picture is moved away here, so whatever depends on its size is worked out above.
        placed_.push_back({std::move(picture), pictureX, y_});
        // addCaption() places the caption at x_, so it has to run before x_ moves on to the next
        // cell.
        if (!caption.empty()) addCaption(caption, cellWidth, captionY);
        // Keeps the lowest edge so far, so that the next row clears the tallest cell of this one.
        // A picture 100 high at y 8 gives 8 + 100 + 16 + 8 = 132, or 116 without a caption.
        bottom_ = std::max(bottom_, captionY + (caption.empty() ? 0 : kCaptionHeight) + kGap);
        x_ += cellWidth + kGap;
    }

    bool save(const std::string& path) const {
        // The cast comes first so that the product is not worked out in int: 8192 by 65536 pixels
        // already make 2^31 bytes. A sheet without pictures is still kGap high.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * bottom_ * 4);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = kBackground[i % 4];
        for (const Placed& placed : placed_) blend(placed, pixels);
        // The surface borrows the pixels and does not copy them, so the vector has to outlive it.
        // Freeing the surface leaves them to the vector.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, bottom_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
        const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
        SDL_FreeSurface(surface);
        return saved;
    }

private:
    void addCaption(std::string_view caption, int width, int y) {
        // The path's origin goes to the middle of the caption's box: a cell 66 wide gives
        // translate(33,8).
        const std::string document = fmt::format(
            R"svg(<svg width="{}" height="{}"><path transform="translate({},{})" fill="#93A9BD" d="{}"/></svg>)svg",
            width, kCaptionHeight, width / 2, kCaptionHeight / 2, glyphs_.pathOf(caption, kCaptionSize));
        // A caption that cannot be rasterised is left out, and its room stays empty.
        if (auto image = rasteriseSvg(document, caption)) placed_.push_back({std::move(*image), x_, y});
    }

    // Draws an image over the sheet. The colours are added without being multiplied by alpha, so
    // they must be premultiplied: 100 with alpha 128 over 34 gives 100 + 34 * 127 / 255 = 116.
    // Rows must follow each other without padding, and the image must lie wholly on the sheet.
    void blend(const Placed& placed, std::vector<std::uint8_t>& pixels) const {
        const std::uint8_t* from = placed.image.pixels.data();
        for (int y = 0; y < placed.image.height; ++y) {
            std::uint8_t* to = &pixels[(static_cast<std::size_t>(placed.y + y) * width_ + placed.x) * 4];
            for (int x = 0; x < placed.image.width; ++x, from += 4, to += 4) {
                for (int i = 0; i < 3; ++i) to[i] = static_cast<std::uint8_t>(from[i] + to[i] * (255 - from[3]) / 255);
            }
        }
    }

    GlyphOutlines glyphs_;
    std::vector<Placed> placed_;
    int width_;
    // Top left corner of the next cell.
    int x_ = kGap;
    int y_ = kGap;
    // Where the next row would start, and also the height of the sheet when it is saved.
    int bottom_ = kGap;
};

/// Writes the SVG document of each picture, as the rasteriser gets it at the scale, to NAME.svg in the folder, with
/// the slashes of the name as underscores: another rasteriser can then be tried on the same markup.
bool writeDocuments(const std::vector<std::string>& names, float scale, const std::filesystem::path& folder) {
    const Resources& resources = Resources::get();
    std::vector<ArtLibrary::Source> sources;
    for (const std::string& file : resources.list("art", ".xml")) {
        if (auto text = resources.read(file)) sources.push_back({file, std::move(*text)});
    }
    const ArtLibrary library(std::move(sources));
    const GlyphOutlines glyphs;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool complete = true;
    for (const std::string& name : names) {
        const auto match = library.findPicture(name);
        // A name without a match is passed over here and does not count as a failure.
        if (!match) continue;
        try {
            const PictureMetrics metrics = PictureComposer(library, glyphs).measure(*match);
            // Rounds to whole pixels but keeps at least one: 5 units at a scale of 0.05 are 0.25
            // pixels, which would round to 0.
            const int width = std::max(1, static_cast<int>(std::lround(metrics.width * scale)));
            const int height = std::max(1, static_cast<int>(std::lround(metrics.height * scale)));
            std::string file = name;
            std::ranges::replace(file, '/', '_');
            std::ofstream(folder / (file + ".svg"), std::ios::binary)
                << PictureComposer(library, glyphs).compose(*match, width, height, 1).front();
        } catch (const ArtError& problem) {
            // A picture that cannot be composed is reported, and the rest are still written; the
            // result then tells the caller.
            fmt::print(stderr, "{}: {}\n", name, problem.what());
            complete = false;
        }
    }
    return complete;
}

int writeSheet(Options options) {
    Run run;
    const PictureCatalogue& catalogue = PictureCatalogue::get();
    // These names go behind those of the command line, so the sheet shows the latter first.
    for (const std::string& file : options.files) {
        std::ranges::move(catalogue.exampleNames(file), std::back_inserter(options.names));
    }

    // The documents come before the sheet, and a failure among them ends the run without a PNG.
    if (!options.documents.empty() && !writeDocuments(options.names, options.scale, options.documents)) return 1;

    ContactSheet sheet(options.width);
    bool complete = true;
    for (const std::string& name : options.names) {
        if (auto picture = catalogue.rasterise(name, options.scale)) {
            sheet.add(std::move(picture->image), options.bare ? std::string_view() : name);
        } else {
            // A missing picture does not stop the sheet: the others are still saved, but the exit
            // code becomes 1.
            fmt::print(stderr, "{}\n", picture.error().message);
            complete = false;
        }
    }
    if (!sheet.save(options.output)) {
        fmt::print(stderr, "{}: {}\n", options.output, SDL_GetError());
        return 1;
    }
    return complete ? 0 : 1;
}

}  // namespace
}  // namespace zorvy

int main(int argc, char** argv) {
    zorvy::Options options;
    CLI::App app("Writes a contact sheet of Zorvy's pictures.");
    app.add_option("names", options.names, "Picture names");
    // Each -f takes one file. Otherwise "-f kit.xml icon/gold" would take the picture name for a
    // second file.
    app.add_option("-f,--file", options.files, "Also every picture of this file of res/art (kit.xml)")
        ->allow_extra_args(false);
    app.add_option("-o,--output", options.output, "The PNG file to write")->capture_default_str();
    app.add_option("-s,--scale", options.scale, "Pixels to the design unit")->check(CLI::Range(0.05, 8.0));
    // Limits what can be asked for; a wide cell can still make the sheet wider.
    app.add_option("-w,--width", options.width, "Width of the sheet in pixels")->check(CLI::Range(64, 8192));
    app.add_flag("-b,--bare", options.bare, "Leave the names out");
    app.add_option("-d,--documents", options.documents, "Also write each picture's SVG document into this folder");
    // Returns from main by itself, on a bad argument as well as after --help.
    CLI11_PARSE(app, argc, argv);
    return zorvy::writeSheet(std::move(options));
}
