// zorvy-film: renders the game's films from its own scenes, with no display, and encodes them as MP4 files.

#include <SDL_image.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>

#include "base/Log.h"
#include "base/Run.h"
#include "engine/scene/Director.h"
#include "host/Window.h"
#include "host/desktop/SceneCamera.h"
#include "tools/film/FilmEncoder.h"
#include "tools/film/OpeningFilm.h"

namespace zorvy {
namespace {

namespace fs = std::filesystem;

// The film has the same 960 by 640 size as the design below, so a design unit comes out as one
// pixel.
constexpr FrameSize kFilmSize{960, 640};
constexpr Size kDesignSize{960, 640};
constexpr int kFramesPerSecond = 30;
/// The scene is moved on in steps of the game's own frame, two to each picture of the film.
constexpr int kStepsPerPicture = 2;

struct Options {
    // The film is rendered beside the first of these and the rest become copies. The list must not
    // be empty, since makeFilm takes front() unasked; the required option in main sees to that.
    std::vector<std::string> outputs;
    std::string stills;
    int stillEvery = 30;
};

// The surface borrows the picture's pixels instead of copying them, so the picture has to outlive
// it. Rows are taken as packed without padding: a picture 960 wide has a pitch of 3840 bytes.
std::optional<Error> saveStill(const Image& picture, const fs::path& file) {
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    // A null surface skips the save and counts as a failure. SDL_FreeSurface accepts null, so both
    // ways out share it.
    const bool saved = pixels && IMG_SavePNG(pixels, file.c_str()) == 0;
    SDL_FreeSurface(pixels);
    if (saved) return std::nullopt;
    return Error{fmt::format("cannot write {}: {}", file.string(), SDL_GetError())};
}

/// Renders into a file beside the first output, and puts it and its copies in place only once it is whole.
std::optional<Error> makeFilm(const Options& options) {
    const fs::path first = options.outputs.front();
    // Errors from making folders are dropped here. A bare file name has an empty parent path,
    // which is no reason to stop.
    std::error_code ignored;
    fs::create_directories(first.parent_path(), ignored);
    if (!options.stills.empty()) fs::create_directories(options.stills, ignored);
    // "opening.mp4" becomes "opening.mp4.partial.mp4": it stays in the same folder, so the last
    // step is a plain rename, and it still ends in .mp4.
    const fs::path partial = fs::path(first).concat(".partial.mp4");

    Result<std::unique_ptr<FilmEncoder>> film = FilmEncoder::open(
        partial, {.width = kFilmSize.width, .height = kFilmSize.height, .framesPerSecond = kFramesPerSecond});
    if (!film) return film.error();

    Window::get().resize(kFilmSize);
    Window::get().setDesignResolution(kDesignSize, Window::get().choosePolicy(kDesignSize));
    Director& director = Director::get();
    const OpeningFilm scene(director.getScene());
    constexpr float kStep = 1.f / (kFramesPerSecond * kStepsPerPicture);
    // .6 s at 60 steps a second gives 36 steps, none of them filmed.
    const int settling = static_cast<int>(OpeningFilm::kSettleSeconds * kFramesPerSecond * kStepsPerPicture);
    for (int step = 0; step < settling; ++step) director.update(kStep);

    SceneCamera& camera = Run::current().get<SceneCamera>();
    const int pictures = static_cast<int>(OpeningFilm::kSeconds * kFramesPerSecond);
    // Each picture is taken before the scene moves on, so picture 0 shows the settled scene. Two
    // steps of 1/60 s then follow, which keeps scene time equal to film time over the 120
    // pictures.
    for (int picture = 0; picture < pictures; ++picture) {
        Result<Image> shot = camera.capture();
        if (!shot) return shot.error();
        if (auto error = (*film)->add(*shot)) return error;
        if (!options.stills.empty() && picture % options.stillEvery == 0) {
            // Picture 30 of "opening.mp4" becomes "opening_030.png"; the padding keeps the stills
            // in order when sorted by name.
            const fs::path still =
                fs::path(options.stills) / fmt::format("{}_{:03}.png", first.stem().string(), picture);
            if (auto error = saveStill(*shot, still)) return error;
        }
        for (int step = 0; step < kStepsPerPicture; ++step) director.update(kStep);
    }
    if (auto error = (*film)->finish()) return error;
    logInfo("{} pictures with {}", pictures, (*film)->codecName());

    // The copies are made while the partial file still has its name, so its own rename has to come
    // last. Each copy also gets a partial name first, and its output is replaced by a rename
    // instead of being filled slowly.
    for (std::size_t i = 1; i < options.outputs.size(); ++i) {
        const fs::path copy = fs::path(options.outputs[i]).concat(".partial.mp4");
        fs::create_directories(copy.parent_path(), ignored);
        std::error_code error;
        fs::copy_file(partial, copy, fs::copy_options::overwrite_existing, error);
        if (!error) fs::rename(copy, options.outputs[i], error);
        if (error) return Error{fmt::format("{}: {}", options.outputs[i], error.message())};
    }
    std::error_code error;
    fs::rename(partial, first, error);
    if (error) return Error{fmt::format("{}: {}", first.string(), error.message())};
    return std::nullopt;
}

int run(const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    Run run;
    // Declared before the subscription whose callback writes to it, so it is destroyed after it.
    // One logged error makes the program end with a failure even when the film was written.
    bool failed = false;
    const Subscription logging = Log::get().lines.connect([&](LogLevel level, std::string_view line) {
        failed = failed || level >= LogLevel::Error;
        fmt::print(stderr, "{}\n", line);
    });
    if (const std::optional<Error> error = makeFilm(options)) {
        fmt::print(stderr, "{}\n", error->message);
        return EXIT_FAILURE;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    fmt::print("{} in {:.1f} s\n", options.outputs.front(), took.count());
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace zorvy

int main(int argc, char** argv) {
    zorvy::Options options;
    CLI::App app("Renders Zorvy's opening film with no display, and writes it as MP4 files.");
    app.add_option("--output,-o", options.outputs, "The MP4 files to write; all get the same film")->required();
    app.add_option("--stills", options.stills, "Also write a PNG picture into this folder now and then");
    // The lower bound of 1 matters: makeFilm divides by this number.
    app.add_option("--still-every", options.stillEvery, "Pictures between two stills (30)")->check(CLI::Range(1, 1000));
    CLI11_PARSE(app, argc, argv);
    return zorvy::run(options);
}
