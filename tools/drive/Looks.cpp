/*
 * Checks screenshots against stored pictures. A look step captures the screen, writes the shot to
 * the output folder and compares it with the shot of an earlier launch, if such a folder is set,
 * and with the reference, unless the references are being renewed. The first comparison allows no
 * difference at all, the second what holds() accepts. Mismatches are printed and remembered for
 * the whole process while the script goes on, so the caller has to ask anyLookFailed afterwards.
 * The options are shared by the process too, and must be set before the first look.
 */
#include "tools/drive/Looks.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "tools/drive/Commands.h"

namespace zorvy::drive {
namespace {

LookOptions& lookOptions() {
    static LookOptions options;
    return options;
}

// Nothing clears it once it is set, so a later look that passes does not hide an earlier failure.
bool& lookFailed() {
    static bool failed = false;
    return failed;
}

std::string describe(const PixelBox& box) {
    return fmt::format("{},{} {}x{}", box.x, box.y, box.width, box.height);
}

std::string describe(const LookDifference& difference) {
    std::string text = fmt::format(
        "{} pixels changed by more than {} of 255, {} differ at all, by {} at most, within {}", difference.changed,
        kLookChannelTolerance, difference.differing, difference.most, describe(difference.box));
    // Without a changed pixel there is no densest place, and the box is then that of the tolerated
    // differences.
    if (difference.changed > 0) text += fmt::format(", the most in {}", describe(difference.densest));
    return text + " (pixels from the top left)";
}

/// Widens the box, kept as corners in it, to hold the pixel.
void take(PixelBox& corners, bool& empty, int x, int y) {
    // The first pixel becomes both corners, so that the box's initial values take no part in the
    // minimum and maximum.
    if (empty) {
        corners = {x, y, x, y};
        empty = false;
        return;
    }
    corners.x = std::min(corners.x, x);
    corners.y = std::min(corners.y, y);
    // Until fromCorners runs, width and height hold the rightmost and lowest pixel, not a size.
    corners.width = std::max(corners.width, x);
    corners.height = std::max(corners.height, y);
}

// Both corners belong to the box, hence the added 1: corners 3,5 and 10,5 become 3,5 8x1.
PixelBox fromCorners(const PixelBox& corners, bool empty) {
    if (empty) return {};
    return {corners.x, corners.y, corners.width - corners.x + 1, corners.height - corners.y + 1};
}

/// Changed pixels are counted in tiles of this side, and the densest place is three tiles by three.
constexpr int kTile = 32;

// Reads back the colours that compareLooks paints, so the two must change together. Red is a
// changed pixel; yellow has full green, and grey never gets above 85.
bool isMarkedChanged(const Image& picture, int x, int y) {
    const std::uint8_t* pixel = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
    return pixel[0] == 255 && pixel[1] == 0;
}

/// Around the changed pixels of the three tiles by three that hold the most of them.
PixelBox densestPlace(const Image& picture, const std::vector<int>& perTile, int columns, int rows) {
    // Starts below zero so that the first tile is taken whatever its count.
    int most = -1;
    int column = 0;
    int row = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int count = 0;
            // Each tile is judged by the sum over itself and its neighbours, cut off at the edges
            // of the picture.
            for (int near = std::max(0, r - 1); near <= std::min(rows - 1, r + 1); ++near) {
                for (int beside = std::max(0, c - 1); beside <= std::min(columns - 1, c + 1); ++beside) {
                    count += perTile[static_cast<std::size_t>(near) * columns + beside];
                }
            }
            // Of equal sums the first from the top left stays, so the same picture gives the same
            // place.
            if (count > most) std::tie(most, column, row) = std::tuple(count, c, r);
        }
    }
    PixelBox corners;
    bool empty = true;
    // A winning row 4 covers y from 96 to 191. The last tile may reach past the picture, so its
    // size limits the scan.
    for (int y = std::max(0, row - 1) * kTile; y < std::min(picture.height, (row + 2) * kTile); ++y) {
        for (int x = std::max(0, column - 1) * kTile; x < std::min(picture.width, (column + 2) * kTile); ++x) {
            if (isMarkedChanged(picture, x, y)) take(corners, empty, x, y);
        }
    }
    return fromCorners(corners, empty);
}

// A bad name, a failed capture, an earlier shot that cannot be read or a file that cannot be
// written fails the step itself. A mismatch or a missing reference is gathered in failures, and
// the step still succeeds.
Failure look(Rig& rig, const Step& step) {
    const LookOptions& options = lookOptions();
    const std::string name = step.text(0);
    // The name becomes a file name in several folders, and a slash would lead into another one.
    if (name.empty() || name.find('/') != std::string::npos) return Error{"a look is named by a word"};
    const Result<Image> shot = rig.camera().capture();
    if (!shot) return shot.error();
    // The shot is written before any comparison, so it is there to look at however they end.
    const std::filesystem::path shotFile = options.out / (name + ".png");
    if (std::optional<Error> error = writeLook(*shot, shotFile)) return error;

    std::vector<std::string> failures;
    if (!options.earlier.empty()) {
        const std::filesystem::path earlierFile = options.earlier / (name + ".png");
        const Result<Image> earlier = readLook(earlierFile);
        if (!earlier) return Error{fmt::format("the earlier launch left no shot: {}", earlier.error().message)};
        const std::optional<LookDifference> difference = compareLooks(*shot, *earlier);
        if (!difference) {
            failures.push_back(fmt::format("it is {}x{} and was {}x{} in the earlier launch, {}", shot->width,
                                           shot->height, earlier->width, earlier->height, earlierFile.string()));
        } else if (difference->differing > 0) {
            const std::filesystem::path file = options.out / (name + ".difference-from-earlier.png");
            if (std::optional<Error> error = writeLook(difference->picture, file)) return error;
            failures.push_back(fmt::format("it differs from the earlier launch's {}: {}; the difference is in {}",
                                           earlierFile.string(), describe(*difference), file.string()));
        }
    }
    // When renewing, the reference is not even read, so a missing one is no failure; the
    // comparison with the earlier launch is still made.
    if (!options.renew) {
        const std::filesystem::path referenceFile = options.references / (name + ".png");
        const Result<Image> reference = readLook(referenceFile);
        if (!reference) {
            failures.push_back(
                fmt::format("there is no reference: {}; `./run looks --renew` makes it", reference.error().message));
        } else if (const std::optional<LookDifference> difference = compareLooks(*shot, *reference); !difference) {
            failures.push_back(fmt::format("it is {}x{} and its reference {}x{}", shot->width, shot->height,
                                           reference->width, reference->height));
        } else if (!difference->holds()) {
            // A copy of the reference goes next to the shot and the difference, so that all three
            // can be viewed in one folder.
            const std::filesystem::path kept = options.out / (name + ".reference.png");
            const std::filesystem::path file = options.out / (name + ".difference.png");
            if (std::optional<Error> error = writeLook(*reference, kept)) return error;
            if (std::optional<Error> error = writeLook(difference->picture, file)) return error;
            failures.push_back(
                fmt::format("it is not its reference's look, at most {} may change: {}; the reference "
                            "is in {}, the difference in {}",
                            kLookMostChanged, describe(*difference), kept.string(), file.string()));
        }
    }
    // The script goes on, so that one launch shows every look that fails.
    if (failures.empty()) return std::nullopt;
    lookFailed() = true;
    // Flushes what the script has printed so far, so that this message comes after it where both
    // streams share an output.
    std::fflush(stdout);
    fmt::print(stderr, "look {}, line {}:\n  {}\n  the shot is in {}\n", name, step.line, fmt::join(failures, "\n  "),
               shotFile.string());
    return std::nullopt;
}

}  // namespace

// Compares pixel by pixel, and gives nothing if the sizes differ. A pixel counts by its worst
// channel, alpha included: one that is off by 3, 0, 7 and 0 is off by 7. The picture it paints is
// grey where both agree, yellow within the tolerance and red beyond it.
std::optional<LookDifference> compareLooks(const Image& shot, const Image& reference) {
    if (shot.width != reference.width || shot.height != reference.height ||
        shot.pixels.size() != reference.pixels.size()) {
        return std::nullopt;
    }
    LookDifference difference;
    difference.picture = {reference.width, reference.height, std::vector<std::uint8_t>(reference.pixels.size())};
    // Rounds up, so that a partial tile at the edge has its own counter: a width of 100 gives 4
    // columns, the last 4 pixels wide.
    const int columns = (reference.width + kTile - 1) / kTile;
    const int rows = (reference.height + kTile - 1) / kTile;
    std::vector<int> perTile(static_cast<std::size_t>(columns) * rows);
    PixelBox changedCorners;
    PixelBox differingCorners;
    bool noneChanged = true;
    bool noneDiffering = true;
    for (int y = 0; y < reference.height; ++y) {
        for (int x = 0; x < reference.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * reference.width + x) * 4;
            int most = 0;
            for (std::size_t channel = 0; channel < 4; ++channel) {
                most = std::max(most, std::abs(shot.pixels[at + channel] - reference.pixels[at + channel]));
            }
            std::uint8_t* out = &difference.picture.pixels[at];
            if (most == 0) {
                // Dividing the sum by 9 gives a third of the average, so white turns to 85 and the
                // marks stand out.
                const int grey = (reference.pixels[at] + reference.pixels[at + 1] + reference.pixels[at + 2]) / 9;
                out[0] = out[1] = out[2] = static_cast<std::uint8_t>(grey);
            } else if (most <= kLookChannelTolerance) {
                out[0] = out[1] = 255;
                out[2] = 0;
            } else {
                out[0] = 255;
                out[1] = out[2] = 0;
                ++difference.changed;
                ++perTile[static_cast<std::size_t>(y / kTile) * columns + x / kTile];
                take(changedCorners, noneChanged, x, y);
            }
            // Opaque whatever the alpha of the two images, so that a difference in alpha alone
            // shows as well.
            out[3] = 255;
            // Changed pixels are counted here too, so differing is never less than changed.
            if (most > 0) {
                ++difference.differing;
                take(differingCorners, noneDiffering, x, y);
            }
            difference.most = std::max(difference.most, most);
        }
    }
    // As soon as one pixel has changed, the tolerated ones no longer widen the box.
    difference.box =
        noneChanged ? fromCorners(differingCorners, noneDiffering) : fromCorners(changedCorners, noneChanged);
    // Has to wait until the whole picture is painted, since it finds the changed pixels by their
    // colour.
    if (!noneChanged) difference.densest = densestPlace(difference.picture, perTile, columns, rows);
    return difference;
}

Result<Image> readLook(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return Error{fmt::format("cannot read {}: {}", file.string(), SDL_GetError())};
    // Whatever the file's format, the bytes then come in the order red, green, blue, alpha, which
    // compareLooks and the marks rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the conversion is checked, so that both ways out release it.
    SDL_FreeSurface(loaded);
    if (!rgba) return Error{fmt::format("cannot read {}: {}", file.string(), SDL_GetError())};
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    // SDL may pad each row up to its pitch, while an Image has none, so the rows are copied one by
    // one.
    for (int y = 0; y < rgba->h; ++y) {
        std::copy_n(rows + static_cast<std::ptrdiff_t>(y) * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4,
                    image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Error> writeLook(const Image& image, const std::filesystem::path& file) {
    // The error is dropped because a folder that could not be made shows up when the file is
    // saved.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // SDL reads the pixels and does not change them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    // The surface only borrows the image's pixels, so freeing it leaves them alone, and SDL
    // accepts null here if it was never made.
    SDL_FreeSurface(surface);
    if (saved) return std::nullopt;
    return Error{fmt::format("cannot write {}: {}", file.string(), SDL_GetError())};
}

void setLookOptions(LookOptions options) {
    lookOptions() = std::move(options);
}

bool anyLookFailed() {
    return lookFailed();
}

void addLookCommands(Commands& commands) {
    commands["look"] = {"NAME", look};
}

}  // namespace zorvy::drive
