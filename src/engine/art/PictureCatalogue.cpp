#include "engine/art/PictureCatalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <future>
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Resources.h"
#include "engine/art/ArtError.h"
#include "engine/art/ArtLibrary.h"
#include "engine/art/GlyphOutlines.h"
#include "engine/art/ImageDecoding.h"
#include "engine/art/PictureComposer.h"
#include "engine/art/PictureStore.h"
#include "engine/text/FontFile.h"

namespace zorvy {
namespace {

/// The largest texture that every graphics driver of interest takes.
constexpr float kMaxPixelsASide = 4096;

/// Changes whenever the way pictures are kept does, so that none kept the old way is read.
constexpr std::uint64_t kStoreFormat = 2;

/// What drew the pictures: this program, which a new build or an update replaces, and the SVG rasteriser it uses.
std::string identityOfProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto size = std::filesystem::file_size(program, error);
    const auto time = std::filesystem::last_write_time(program, error).time_since_epoch().count();
    return fmt::format("{}|{}|{}|{}", program.string(), size, time, rasteriserVersion());
}

/// The typeface that letters the drawings: pictures kept on disk keep its glyphs, so a font that an update replaces
/// or that another takes the place of must not meet letters drawn in the old one.
std::string identityOfTypeface() {
    const FontFile& font = fontFile(true);
    std::error_code error;
    const auto size = std::filesystem::file_size(font.path, error);
    const auto time = std::filesystem::last_write_time(font.path, error).time_since_epoch().count();
    return fmt::format("{}|{}|{}|{}", font.path, font.index, size, time);
}

std::uint64_t editionOf(const std::vector<ArtLibrary::Source>& sources) {
    std::uint64_t edition = PictureStore::hash(identityOfProgram(), PictureStore::kFirstHash ^ kStoreFormat);
    for (const auto& [name, text] : sources) {
        // The end of each is marked, so that moving text from one file to the next still changes the edition.
        edition = PictureStore::hash(text, PictureStore::hash(name, edition) ^ 1) ^ 2;
    }
    return edition;
}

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

struct PixelSize {
    int width;
    int height;
};

/// A drawing's pixels at a scale, but never more than a texture takes.
PixelSize pixelSizeOf(const PictureMetrics& metrics, float scale) {
    scale = std::min(scale, kMaxPixelsASide / std::max(metrics.width, metrics.height));
    return {pixelsFor(metrics.width, scale), pixelsFor(metrics.height, scale)};
}

/// A backdrop takes too long for one frame on one core, so a large picture is drawn in strips, side by side. Besides
/// its own rows each strip costs the rasteriser's work on the whole drawing: a backdrop's strip of four costs a third
/// of the backdrop drawn whole, one of eight under a quarter, which is what a frame that draws it waits for.
constexpr int kPixelsABand = 100'000;
constexpr int kMostBands = 8;

/// Gives the calling thread a lower priority than the frames', where the system allows one thread a priority of its
/// own. Not the lowest: on a busy machine a thread of the lowest priority waits so long for a core that it draws
/// nothing ahead, and whatever it holds meanwhile, the C library's heap among them, a frame waits for too.
void yieldToOthers() {
#ifdef __linux__
    constexpr int kLowerPriority = 10;
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kLowerPriority);
#endif
}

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

PictureCatalogue::PictureCatalogue() : resources_(Resources::get()), glyphs_(std::make_unique<GlyphOutlines>()) {
    std::vector<ArtLibrary::Source> sources = readArtFiles(resources_);
    edition_ = editionOf(sources);
    library_ = std::make_unique<ArtLibrary>(std::move(sources));
    for (const std::string& error : library_->errors()) programmingError("{}", error);
}

PictureCatalogue::~PictureCatalogue() = default;

void PictureCatalogue::keepLargePicturesIn(const std::filesystem::path& folder) {
    auto store = std::make_shared<const PictureStore>(folder, PictureStore::hash(identityOfTypeface(), edition_));
    const std::lock_guard lock(storeLock_);
    store_ = std::move(store);
}

std::shared_ptr<const PictureStore> PictureCatalogue::store() const {
    const std::lock_guard lock(storeLock_);
    return store_;
}

void PictureCatalogue::prepareAhead(std::vector<std::string> files, float scale) {
    if (!Clock::get().keepsPace() || !store()) return;
    startDrawingAhead(std::move(files), scale);
}

void PictureCatalogue::drawAhead(std::vector<std::vector<std::string>> tiers, float scale) {
    if (!Clock::get().keepsPace() || !store()) return;
    {
        const std::lock_guard lock(ahead_.lock);
        ahead_.tiers = std::move(tiers);
        for (Ahead::Order* order : {&ahead_.large, &ahead_.icons}) {
            order->names.clear();
            order->nearest = order->next = 0;
        }
        ahead_.scale = scale;
    }
    wakeUnlessFrameAtWork();
    if (!preparing_.joinable()) startDrawingAhead({}, scale);
}

void PictureCatalogue::drawFirst(std::string_view owner, std::vector<std::string> pictures, float scale) {
    if (!Clock::get().keepsPace() || !store()) return;
    {
        const std::lock_guard lock(ahead_.lock);
        auto& named = ahead_.named;
        const auto mine = std::ranges::find(named, owner, &Ahead::Named::owner);
        if (mine != named.end()) {
            *mine = {std::string(owner), std::move(pictures), scale};
        } else {
            named.push_back({std::string(owner), std::move(pictures), scale});
        }
        // What is drawn already is passed over at once.
        ahead_.first.clear();
        for (const Ahead::Named& by : named) {
            for (const std::string& picture : by.pictures) ahead_.first.emplace_back(picture, by.scale);
        }
        ahead_.firstNext = 0;
    }
    wakeUnlessFrameAtWork();
}

void PictureCatalogue::wakeUnlessFrameAtWork() {
    {
        const std::lock_guard lock(ahead_.lock);
        if (ahead_.framesDrawing > 0) return;
    }
    ahead_.wake.notify_all();
}

bool PictureCatalogue::isDrawingAhead() const {
    const std::lock_guard lock(ahead_.lock);
    return ahead_.working || ahead_.hasWork();
}

PictureCatalogue::FrameDrawing::FrameDrawing(PictureCatalogue& catalogue) : catalogue_(catalogue) {
    const std::lock_guard lock(catalogue_.ahead_.lock);
    ++catalogue_.ahead_.framesDrawing;
}

PictureCatalogue::FrameDrawing::~FrameDrawing() {
    bool wake = false;
    {
        const std::lock_guard lock(catalogue_.ahead_.lock);
        wake = --catalogue_.ahead_.framesDrawing == 0 && catalogue_.ahead_.hasWork();
    }
    if (wake) catalogue_.ahead_.wake.notify_all();
}

bool PictureCatalogue::Ahead::hasWork() const {
    return firstNext < first.size() || !tiers.empty() || large.hasWork() || icons.hasWork();
}

std::optional<std::string> PictureCatalogue::Ahead::Order::take() {
    if (next < nearest) return names[next++];
    const bool following = next < names.size();
    const bool commonLeft = commonNext < common.size();
    if (following && commonLeft) commonTurn = !commonTurn;
    if (commonLeft && (commonTurn || !following)) return common[commonNext++];
    if (following) return names[next++];
    return std::nullopt;
}

std::optional<std::pair<std::string, float>> PictureCatalogue::Ahead::take() {
    if (firstNext < first.size()) return first[firstNext++];
    for (Order* order : {&large, &icons}) {
        if (std::optional<std::string> name = order->take()) return std::pair(std::move(*name), scale);
    }
    return std::nullopt;
}

void PictureCatalogue::Ahead::stop() {
    firstNext = first.size();
    for (Order* order : {&large, &icons}) {
        order->next = order->names.size();
        order->commonNext = order->common.size();
    }
}

void PictureCatalogue::startDrawingAhead(std::vector<std::string> files, float scale) {
    // Opened here, so that a thread of low priority never holds the font while a frame waits for it.
    glyphs_->open();
    {
        const std::lock_guard lock(ahead_.lock);
        ahead_.working = true;
        ahead_.scale = scale;
    }
    preparing_ = std::jthread([this, files = std::move(files), scale](const std::stop_token& stop) {
        yieldToOthers();
        std::vector<std::string> common;
        std::vector<std::string> commonIcons;
        for (const std::string& file : files) {
            for (std::string& name : library_->exampleNames(file)) {
                (isIcon(name, scale) ? commonIcons : common).push_back(std::move(name));
            }
        }
        {
            const std::lock_guard lock(ahead_.lock);
            ahead_.large.common = std::move(common);
            ahead_.icons.common = std::move(commonIcons);
        }
        drawAheadUntilStopped(stop);
    });
}

void PictureCatalogue::drawAheadUntilStopped(const std::stop_token& stop) {
    std::unique_lock lock(ahead_.lock);
    for (;;) {
        ahead_.working = false;
        const auto mayDraw = [this] { return ahead_.hasWork() && ahead_.framesDrawing == 0; };
        if (!ahead_.wake.wait(lock, stop, mayDraw) || stop.stop_requested()) return;
        ahead_.working = true;
        if (!ahead_.tiers.empty()) {
            // Measuring takes a while, so a newer list may come meanwhile; it then wins.
            const std::vector<std::vector<std::string>> tiers = std::exchange(ahead_.tiers, {});
            const float tiersScale = ahead_.scale;
            lock.unlock();
            const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> ordered =
                largestFirst(tiers, tiersScale);
            lock.lock();
            if (ahead_.tiers.empty()) {
                for (Ahead::Order* order : {&ahead_.large, &ahead_.icons}) {
                    order->names.clear();
                    order->next = 0;
                }
                for (const auto& [large, icons] : ordered) {
                    ahead_.large.names.insert(ahead_.large.names.end(), large.begin(), large.end());
                    ahead_.icons.names.insert(ahead_.icons.names.end(), icons.begin(), icons.end());
                    if (&large == &ordered.front().first) {
                        ahead_.large.nearest = ahead_.large.names.size();
                        ahead_.icons.nearest = ahead_.icons.names.size();
                    }
                }
            }
            continue;
        }
        const std::optional<std::pair<std::string, float>> picture = ahead_.take();
        if (!picture) continue;
        lock.unlock();
        const bool goesOn = drawOneAhead(picture->first, picture->second);
        lock.lock();
        if (!goesOn) ahead_.stop();
    }
}

std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> PictureCatalogue::largestFirst(
    const std::vector<std::vector<std::string>>& tiers, float scale) const {
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> ordered;
    const std::shared_ptr<const PictureStore> kept = store();
    for (const std::vector<std::string>& tier : tiers) {
        struct Sized {
            long area;
            bool icon;
            const std::string* name;
        };
        std::vector<Sized> sized;
        for (const std::string& name : tier) {
            const auto metrics = measureDrawing(name);
            if (!metrics) continue;
            const auto [width, height] = pixelSizeOf(*metrics, scale);
            // What is kept already is passed over here, once, so that a new list, once everything is drawn, leaves the
            // thread idle while the screen just opened draws its first frames.
            if (PictureStore::isWorthKeeping(width, height) &&
                (!kept || !kept->holds(library_->drawnAs(name), width, height))) {
                sized.push_back({long{width} * height, PictureStore::isIcon(width, height), &name});
            }
        }
        // Icons keep the order given, which puts those that many screens show first.
        std::ranges::stable_sort(sized, std::greater{},
                                 [](const Sized& picture) { return picture.icon ? 0 : picture.area; });
        auto& [large, icons] = ordered.emplace_back();
        for (const Sized& picture : sized) (picture.icon ? icons : large).push_back(*picture.name);
    }
    return ordered;
}

bool PictureCatalogue::isIcon(const std::string& name, float scale) const {
    const auto metrics = measureDrawing(name);
    if (!metrics) return false;
    const auto [width, height] = pixelSizeOf(*metrics, scale);
    return PictureStore::isIcon(width, height);
}

bool PictureCatalogue::drawOneAhead(const std::string& name, float scale) const {
    const auto metrics = measureDrawing(name);
    if (!metrics || findFile(name)) return true;
    const auto [width, height] = pixelSizeOf(*metrics, scale);
    const std::shared_ptr<const PictureStore> kept = store();
    if (!PictureStore::isWorthKeeping(width, height) || kept->holds(library_->drawnAs(name), width, height)) {
        return true;
    }
    // What is drawn ahead never pushes out what screens have kept.
    if (!kept->hasRoomAhead(width, height)) return false;
    // In as many bands as a frame would draw it, so that the pixels are the same whoever draws them first. The bands'
    // threads take this one's priority.
    (void)rasteriseDrawing(name, scale);
    return true;
}

void PictureCatalogue::prepare(const std::stop_token& stop, const std::vector<std::string>& files, float scale) const {
    const std::shared_ptr<const PictureStore> kept = store();
    for (const std::string& file : files) {
        for (const std::string& name : library_->exampleNames(file)) {
            if (stop.stop_requested()) return;
            const auto metrics = measureDrawing(name);
            if (!metrics || findFile(name)) continue;
            const auto [width, height] = pixelSizeOf(*metrics, scale);
            if (!PictureStore::isWorthKeeping(width, height) || kept->holds(library_->drawnAs(name), width, height)) {
                continue;
            }
            // What is drawn ahead never pushes out what screens have kept.
            if (!kept->hasRoomAhead(width, height)) return;
            // In as many bands as a frame would draw it, so that the pixels are the same whoever draws them first.
            // The bands' threads take this one's low priority.
            (void)rasteriseDrawing(name, scale);
        }
    }
}

bool PictureCatalogue::hasDrawing(std::string_view name) const {
    return library_->findPicture(name).has_value();
}

namespace {

/// Whether the node writes words, itself or through a drawing that it names; a drawing that a parameter names is not
/// followed.
bool writesWords(const ArtLibrary& library, pugi::xml_node node, int depth) {
    constexpr int kDeepest = 8;
    return static_cast<bool>(node.find_node([&](pugi::xml_node inner) {
        const std::string_view kind = inner.name();
        if (kind == "text") return true;
        if (kind != "part" || depth >= kDeepest) return false;
        const std::string_view drawing = inner.attribute("drawing").as_string();
        if (drawing.empty() || drawing.find('{') != std::string_view::npos) return false;
        try {
            return writesWords(library, library.drawing(drawing), depth + 1);
        } catch (const ArtError&) {
            return false;
        }
    }));
}

}  // namespace

bool PictureCatalogue::carriesText(std::string_view name) const {
    const std::optional<ArtLibrary::Match> match = library_->findPicture(name);
    return match && writesWords(*library_, match->picture, 0);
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
    return rasteriseDrawing(name, scale);
}

Result<Picture> PictureCatalogue::rasteriseDrawing(std::string_view name, float scale) const {
    if (!(scale > 0)) return Error{fmt::format("{}: cannot be drawn at scale {}", name, scale)};
    const auto metrics = measureDrawing(name);
    if (!metrics) return metrics.error();

    const auto [width, height] = pixelSizeOf(*metrics, scale);
    // Another name for a picture shares its pixels, and what was kept of them.
    const std::string drawn = library_->drawnAs(name);
    const std::shared_ptr<const PictureStore> kept = PictureStore::isWorthKeeping(width, height) ? store() : nullptr;
    if (kept) {
        if (auto image = kept->read(drawn, width, height)) return Picture{*metrics, std::move(*image)};
    }
    try {
        const int bands = std::clamp(width * height / kPixelsABand, 1, kMostBands);
        auto image = rasteriseBands(
            PictureComposer(*library_, *glyphs_).compose(*library_->findPicture(drawn), width, height, bands), name);
        if (!image) return image.error();
        if (kept) kept->write(drawn, *image);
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
